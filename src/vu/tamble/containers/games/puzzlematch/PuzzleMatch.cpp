/*
 * Runs the matching game from selection to the finished row. Pieces report their selection through
 * UPDATED, and a tap on the board judges the selected one. A right piece goes through a chain of
 * callbacks: glide, letter sound, word, stars, then the stack. The matching field holds the piece
 * throughout that chain; it blocks further board taps and lets reset or destroy break the chain.
 */
#include "vu/tamble/containers/games/puzzlematch/PuzzleMatch.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/events/ComponentEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::puzzlematch {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::events::ComponentEvent;
using orvo::vellix::utils::AudioManager;
using platform::Tween;

PuzzleMatch::PuzzleMatch() {
    backgroundMusic = MUSIC;
}

void PuzzleMatch::initWithComponents() {
    Game::initWithComponents();
    collectChildrenToVector(pieces);
    // Sounds and pieces pair up by index, and a piece beyond the end of piecesSounds keeps the
    // sound it had. The places are recorded before shufflePieces, which deals them out again.
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i < piecesSounds.size()) pieces[i]->setSound(piecesSounds[i]);
        piecesPositions.push_back(pieces[i]->position());
    }
    listenToPieces();
    shufflePieces();
    base = getFirstChildOfType<PuzzlePiecesBase>();
    letter = getFirstChildOfType<PuzzleLetter>();
    stack = getFirstChildOfType<PuzzlePiecesStack>();
    if (base)
        base->addEventListener(
            ButtonEvent::CLICKED, [this](platform::Event&) { baseClicked(); }, this);
    if (letter) letter->setSound(letterSound);
    setInfoText(INFO);
    showInfo();
}

void PuzzleMatch::listenToPieces() {
    for (const auto& piece : pieces) {
        // The listener is stored on the piece itself, so a strong pointer in it would keep the
        // piece alive through its own listener.
        std::weak_ptr<PuzzlePiece> weak = piece;
        piece->addEventListener(
            ComponentEvent::UPDATED,
            [this, weak](platform::Event& e) {
                auto* update = dynamic_cast<ComponentEvent*>(&e);
                pieceUpdated(weak.lock(), update && update->data.asBool());
            },
            this);
    }
}

// Never every piece in its own place.
void PuzzleMatch::shufflePieces() {
    if (pieces.size() < 2) return;
    const auto order = orvo::utils::Randomizer::getRandomOrder(static_cast<int>(pieces.size()));
    // The order maps pieces to recorded places: with order {2, 0, 1} the first piece goes to the
    // third place. It starts from piecesPositions and not from the current coordinates, so
    // repeated shuffles can't drift.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& p = piecesPositions[static_cast<size_t>(order[i])];
        pieces[i]->setX(p.x);
        pieces[i]->setY(p.y);
    }
}

// correctPieces counts from 1 in the order of the pieces vector, so {1, 3} means pieces[0] and
// pieces[2]. A piece that isn't in the vector is not right.
bool PuzzleMatch::isRight(const PuzzlePiece& piece) const {
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].get() == &piece)
            return std::find(correctPieces.begin(), correctPieces.end(), static_cast<int>(i) + 1) !=
                   correctPieces.end();
    return false;
}

void PuzzleMatch::pieceUpdated(const std::shared_ptr<PuzzlePiece>& piece, bool selected) {
    if (!piece) return;
    if (!selected) {
        currentSelectedPiece.reset();
        return;
    }
    // At most one piece stays selected. deselect() sends no UPDATED, so this doesn't come back
    // into pieceUpdated and clear the selection.
    if (currentSelectedPiece && currentSelectedPiece != piece) currentSelectedPiece->deselect();
    currentSelectedPiece = piece;
    piece->playSound();
}

void PuzzleMatch::baseClicked() {
    if (!currentSelectedPiece || matching) return;
    // Moving the pointer out empties the selection for both outcomes, so after a refusal the child
    // has to select a piece again.
    auto piece = std::move(currentSelectedPiece);
    piece->deselect();
    if (!isRight(*piece)) {
        AudioManager::loadSound(WRONG_MATCH, true, true, true);
        return;
    }
    matchSequence(piece);
}

// The board isn't switched here, which is why baseClicked has to check matching for itself.
void PuzzleMatch::setInteraction(bool on) {
    for (const auto& piece : pieces) {
        if (on) {
            piece->activate();
        } else {
            piece->deactivate();
        }
    }
    if (letter) {
        if (on) {
            letter->activate();
        } else {
            letter->deactivate();
        }
    }
}

void PuzzleMatch::matchSequence(const std::shared_ptr<PuzzlePiece>& piece) {
    // Has to be set before the glide starts, since every step compares its piece with it.
    matching = piece;
    addChild(piece);
    setInteraction(false);
    piece->isMatched = true;
    Tween::to(piece, GLIDE, {{"x", base ? base->x() : piece->x()}, {"y", base ? base->y() : piece->y()}},
              {.onComplete = step(piece, &PuzzleMatch::sayLetter)});
}

// Each step of a match goes on only while its piece's match is the one under way.
platform::Callback PuzzleMatch::step(const std::shared_ptr<PuzzlePiece>& piece,
                                     void (PuzzleMatch::*next)(const std::shared_ptr<PuzzlePiece>&)) {
    // A sound, glide or delay may end after reset or destroy has cleared matching. The comparison
    // then fails and the chain stops, instead of adding a piece to an emptied row.
    return platform::guardedBy(sharedAs<PuzzleMatch>(), [piece, next](PuzzleMatch& g) {
        if (g.matching == piece) (g.*next)(piece);
    });
}

void PuzzleMatch::sayLetter(const std::shared_ptr<PuzzlePiece>& piece) {
    AudioManager::loadSound(letterSound, true, true, false, false, step(piece, &PuzzleMatch::sayWord));
}

void PuzzleMatch::sayWord(const std::shared_ptr<PuzzlePiece>& piece) {
    AudioManager::loadSound(piece->sound(), true, true, false, false, step(piece, &PuzzleMatch::showStars));
}

void PuzzleMatch::showStars(const std::shared_ptr<PuzzlePiece>& piece) {
    piece->handleStars(true);
    Tween::delayedCall(STACK_AFTER, step(piece, &PuzzleMatch::finishMatch));
}

// Clearing matching first opens the board again for the next piece. The piece then belongs to the
// row, where a tap says its word.
void PuzzleMatch::finishMatch(const std::shared_ptr<PuzzlePiece>& piece) {
    matching.reset();
    if (stack) stack->addPiece(piece);
    piece->removeEventListener(ComponentEvent::UPDATED, this);
    currentSelectedPiece.reset();
    setInteraction(true);
    // With three correct pieces the game ends when the third joins the row. The numbers in
    // correctPieces must be distinct and refer to existing pieces, or the row can't reach that
    // count.
    if (stack && stack->numPieces() >= static_cast<int>(correctPieces.size())) finalizeGame();
}

void PuzzleMatch::reset() {
    Game::reset();
    // Tweens have to stop before shufflePieces sets the places, or a running glide would pull its
    // piece away again.
    Tween::killAll();
    matching.reset();
    currentSelectedPiece.reset();
    shufflePieces();
    listenToPieces();
    for (const auto& piece : pieces) piece->reset();
    // A reset in the middle of a match finds the pieces and the letter deactivated by
    // matchSequence.
    setInteraction(true);
    if (stack) stack->reset();
}

void PuzzleMatch::destroy() {
    AudioManager::stopAll(false, false);
    Tween::killAll();
    // The stack takes its click listeners off the pieces, so it goes while they are still held
    // here.
    if (stack) stack->destroy();
    pieces.clear();
    base.reset();
    letter.reset();
    stack.reset();
    currentSelectedPiece.reset();
    matching.reset();
    Game::destroy();
}

}  // namespace vu::tamble::containers::games::puzzlematch
