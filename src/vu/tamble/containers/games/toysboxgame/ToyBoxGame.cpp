/*
 * Runs the search rounds: startRound() loads the clue and opens input from the sound's callback, a
 * single tap goes to toyCheckRequest() for a closer look and a double tap to toySelected() for an
 * answer. A right answer closes input and passes through toyAnimation() to finishRound(), which
 * resumes the search, starts the next round or ends the game. roundToysFound counts the right
 * answers in the current round. The toys, the glass and the game share one tween engine, so the
 * order of killAll() and new tweens matters.
 */
#include "vu/tamble/containers/games/toysboxgame/ToyBoxGame.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Weak.hpp"
#include "platform/display/Shape.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::games::toysboxgame {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;
using platform::Tween;

ToyBoxGame::ToyBoxGame() {
    backgroundMusic = MUSIC;
}

void ToyBoxGame::setRoundsProps(std::vector<platform::Record> records) {
    _roundsProps = misc::ToyBoxRoundProps::fromList(records);
}

void ToyBoxGame::initWithComponents() {
    Game::initWithComponents();
    collectChildrenToVector(toys);
    arrangeToys();
    for (const auto& toy : toys) {
        // The toy owns its listeners, so a shared pointer captured in them would keep the toy
        // alive through itself. Once the toy is gone, lock() gives null and the handlers return.
        std::weak_ptr<Toy> weak = toy;
        toy->addEventListener(
            ButtonEvent::CLICKED, [this, weak](platform::Event&) { toyCheckRequest(weak.lock()); }, this);
        toy->addEventListener(
            ButtonEvent::DOUBLE_CLICKED, [this, weak](platform::Event&) { toySelected(weak.lock()); }, this);
    }
    soundButton = getFirstChildOfType<vu::tamble::display::components::buttons::SoundButton>();
    if (soundButton)
        soundButton->addEventListener(
            ButtonEvent::CLICKED, [this](platform::Event&) { audioRequest(); }, this);
    // Made through the registry and not yet on the display list; toyCheckRequest() adds it at the
    // first look.
    magnifyingGlass = std::dynamic_pointer_cast<MagnifyingGlass>(
        platform::ClassRegistry::instance().create(library::Library::MAGNIFYING_GLASS));
    if (magnifyingGlass)
        magnifyingGlass->addEventListener(
            platform::Event::COMPLETE, [this](platform::Event&) { enableInteraction(); }, this);
    disableInteraction();
    setInfoText(INFO);
    showInfo();
}

// The first toy of the depth list in front, the box front over them all.
void ToyBoxGame::arrangeToys() {
    // Only the first n toys are searched: with 3 depth entries and 5 toys, a match among the last
    // two is not found. Types without a match are skipped.
    const size_t n = std::min(_toysDepth.size(), toys.size());
    std::vector<std::shared_ptr<Toy>> picked;
    for (size_t i = 0; i < _toysDepth.size(); ++i) {
        auto it = std::find_if(toys.begin(), toys.begin() + static_cast<long>(n),
                               [&](const auto& t) { return t->type() == _toysDepth[i]; });
        if (it != toys.begin() + static_cast<long>(n)) picked.push_back(*it);
    }
    // Added back to front, since each addChild() puts its toy on top: for the list A, B, C the
    // calls are C, B, A, and A ends in front.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) addChild(*it);
    if (auto front = getFirstChildOfType<platform::Shape>()) addChild(front);
}

void ToyBoxGame::initGame() {
    Game::initGame();
    showToys();
    _roundNo = 0;
    startRound();
}

void ToyBoxGame::showToys() {
    // Toys appear one after another: toy 0 at once, toy 1 after 0.2 s, toy 3 after 0.6 s.
    for (size_t i = 0; i < toys.size(); ++i)
        Tween::delayedCall(FADE_IN_STAGGER * static_cast<double>(i),
                           platform::guardedBy(toys[i], [](Toy& toy) { toy.animationInit(); }));
}

void ToyBoxGame::startRound() {
    if (_roundNo >= _roundsProps.size()) return;
    roundToysFound = 0;
    // Input opens only from the callback; until then taps stay off.
    AudioManager::loadSound(_roundsProps[_roundNo].roundSound, true, true, false, false,
                            platform::guardedBy(sharedAs<ToyBoxGame>(), [](ToyBoxGame& g) { g.enableInteraction(); }));
}

void ToyBoxGame::toyCheckRequest(const std::shared_ptr<Toy>& toy) {
    if (!toy || !magnifyingGlass) return;
    // The tapped toy stays active, so it can still be chosen with a double tap while the glass is
    // over it. The others wait for COMPLETE.
    for (const auto& other : toys)
        if (other != toy) other->deactivate();
    if (soundButton) soundButton->deactivate();
    // Repeated for each look, to bring the glass above the toys and the box front.
    addChild(magnifyingGlass);
    magnifyingGlass->focus(*toy);
}

void ToyBoxGame::toySelected(const std::shared_ptr<Toy>& toy) {
    if (!toy || _roundNo >= _roundsProps.size()) return;
    if (!_roundsProps[_roundNo].isCorrect(toy->type())) {
        playWrong();
        return;
    }
    // Must come before highlight(): the glass's reset() kills every tween, including a rise that
    // had just started. It also cancels the pending COMPLETE, which would reopen input in the
    // middle of the answer.
    if (magnifyingGlass) magnifyingGlass->reset();
    disableInteraction();
    ++roundToysFound;
    selectedToy = toy;
    toy->highlight();
    if (!toy->type()) return;
    AudioManager::loadSound(toy->type()->audio(), true, true, false, false,
                            platform::guardedBy(sharedAs<ToyBoxGame>(), [toy](ToyBoxGame& g) { g.toyAnimation(toy); }));
}

void ToyBoxGame::toyAnimation(const std::shared_ptr<Toy>& toy) {
    toy->playAnimation();
    // Waits 3 s from the start of the stars before the toy fades; the toy is captured so that
    // finishRound() fades the right one.
    Tween::delayedCall(ROUND_STEP_AFTER,
                       platform::guardedBy(sharedAs<ToyBoxGame>(), [toy](ToyBoxGame& g) { g.finishRound(toy); }));
}

void ToyBoxGame::finishRound(const std::shared_ptr<Toy>& toy) {
    toy->animationTerminate();
    selectedToy.reset();
    if (_roundNo >= _roundsProps.size()) return;
    // In a round with 2 correct toys, the first find gives 1 < 2 and input reopens after 1 s in
    // the same round; the second gives 2 and moves on.
    if (roundToysFound < _roundsProps[_roundNo].correctToys.size()) {
        Tween::delayedCall(SEARCH_AGAIN_AFTER,
                           platform::guardedBy(sharedAs<ToyBoxGame>(), [](ToyBoxGame& g) { g.enableInteraction(); }));
        return;
    }
    ++_roundNo;
    if (_roundNo >= _roundsProps.size()) {
        finalizeGame();
    } else {
        startRound();
    }
}

void ToyBoxGame::audioRequest() {
    if (_roundNo < _roundsProps.size()) playLocal(_roundsProps[_roundNo].roundSound);
}

void ToyBoxGame::enableInteraction() {
    for (const auto& toy : toys) toy->activate();
    if (soundButton) soundButton->activate();
}

void ToyBoxGame::disableInteraction() {
    for (const auto& toy : toys) toy->deactivate();
    if (soundButton) soundButton->deactivate();
}

void ToyBoxGame::reset() {
    Game::reset();
    // Clears waiting fades, timers and round steps before initGame() schedules new ones; killing
    // them later would also stop the new fade-ins.
    Tween::killAll();
    if (magnifyingGlass) magnifyingGlass->reset();
    for (const auto& toy : toys) toy->reset();
    selectedToy.reset();
    initGame();
}

void ToyBoxGame::destroy() {
    Tween::killAll();
    toys.clear();
    soundButton.reset();
    selectedToy.reset();
    // Taken out of the member first, so the glass outlives the base's teardown and can still be
    // destroyed below.
    auto glass = std::move(magnifyingGlass);
    Game::destroy();
    // The base destroys its children; the glass also leaves its lens on the stage otherwise.
    if (glass) glass->destroy();
}

}  // namespace vu::tamble::containers::games::toysboxgame
