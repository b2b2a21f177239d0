/*
 * Keeps the matched pieces in a row and handles taps on them. addPiece places a piece and starts
 * listening to it, a tap brings it forward and starts a timer, and the timer restores the order.
 * At most one timer is pending, and timeoutID is 0 when there is none.
 */
#include "vu/tamble/containers/games/puzzlematch/PuzzlePiecesStack.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"
#include "platform/display/Container.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::puzzlematch {

using orvo::display::components::buttons::events::ButtonEvent;
using platform::Tween;

void PuzzlePiecesStack::addPiece(const std::shared_ptr<PuzzlePiece>& piece) {
    // The count is raised afterwards, so with the stack at x 600 the pieces land at 600, 550 and
    // 500. The stack's coordinates are used as the piece's own, so both need the same coordinate
    // space.
    Tween::to(piece, GLIDE, {{"x", x() - _numPieces * PADDING}, {"y", y()}});
    std::weak_ptr<PuzzlePiece> weak = piece;
    piece->addEventListener(
        ButtonEvent::CLICKED, [this, weak](platform::Event&) { pieceClicked(weak.lock()); }, this);
    ++_numPieces;
    pieces.push_back(piece);
    if (auto holder = piece->parent()) holder->addChild(piece);
}

void PuzzlePiecesStack::pieceClicked(const std::shared_ptr<PuzzlePiece>& piece) {
    if (!piece) return;
    // Each tap drops the earlier timer, so the wait starts over.
    cancelRestack();
    if (auto holder = piece->parent()) holder->addChild(piece);
    piece->playSound();
    timeoutID = platform::Runtime::current().scheduler().after(
        RESTACK_MS, platform::guardedBy(sharedAs<PuzzlePiecesStack>(), [](PuzzlePiecesStack& s) { s.restack(); }));
}

void PuzzlePiecesStack::restack() {
    timeoutID = 0;
    // Bringing each piece forward in the order of matching leaves the last matched one on top.
    for (const auto& piece : pieces)
        if (auto holder = piece->parent()) holder->addChild(piece);
}

void PuzzlePiecesStack::cancelRestack() {
    if (timeoutID) platform::Runtime::current().scheduler().cancel(timeoutID);
    timeoutID = 0;
}

void PuzzlePiecesStack::reset() {
    cancelRestack();
    // The game uses the same pieces again, and a listener left behind would make an unmatched
    // piece act as a stacked one.
    for (const auto& piece : pieces) piece->removeEventListener(ButtonEvent::CLICKED, this);
    pieces.clear();
    _numPieces = 0;
    Tween::killAll();
}

// A pending restack would reach pieces already taken down.
void PuzzlePiecesStack::destroy() {
    cancelRestack();
    for (const auto& piece : pieces) piece->removeEventListener(ButtonEvent::CLICKED, this);
    pieces.clear();
    ComponentWithPH::destroy();
}

}  // namespace vu::tamble::containers::games::puzzlematch
