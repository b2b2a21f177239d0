/*
 * Plays one round for each picture in a list shared with the wheel. A round sets the letter, the
 * picture to find and the word, then switches the wheel, button and dog on. The wheel's UPDATED
 * event switches them off again and, after a pause, leads to the next round or the end of the
 * game. The round number is the index into the list, so the list must keep its order while rounds
 * are played.
 */
#include "vu/tamble/containers/games/wheelgame/WheelGame.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/events/ComponentEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/utils/AnimatingMCManager.hpp"

namespace vu::tamble::containers::games::wheelgame {

using orvo::display::components::buttons::events::ButtonEvent;
using platform::Tween;
using vu::tamble::utils::AnimatingMCManager;

WheelGame::WheelGame() {
    backgroundMusic = MUSIC;
}

void WheelGame::initWithComponents() {
    Game::initWithComponents();
    dog = getFirstChildOfType<DogJuggler>();
    iguana = getFirstChildOfType<Iguana>();
    wheel = getFirstChildOfType<Wheel>();
    soundButton = getFirstChildOfType<display::components::buttons::SoundButton>();
    auto self = sharedAs<WheelGame>();
    if (wheel) {
        // The wheel gets the same list, not a copy, and deals it at once. Pictures set after this
        // would change the rounds but not the labels.
        wheel->setLabelsPictures(_wheelPictures);
        wheel->addEventListener(orvo::events::ComponentEvent::UPDATED, self, &WheelGame::pictureFound);
    }
    if (soundButton) {
        soundButton->setFrame(REPLAY_FRAME);
        soundButton->addEventListener(
            ButtonEvent::CLICKED, platform::guardedBy(self, [](WheelGame& g, platform::Event&) { g.playWord(); }), this);
    }
    if (dog) dog->stopWithNested();
    // The iguana and the dog move together.
    AnimatingMCManager::allowSimultaneousAnimations = true;
    setInfoText(DEFAULT_INFO);
    showInfo();
}

void WheelGame::initGame() {
    Game::initGame();
    // A second shuffle of the list the wheel dealt: the order of the rounds.
    orvo::utils::Randomizer::randomizeCollection(*_wheelPictures);
    roundNo = 0;
    startRound();
}

std::shared_ptr<misc::WheelPicture> WheelGame::currentPicture() const {
    // With an empty list this is null from the first round, and startRound then does nothing.
    if (roundNo < 0 || static_cast<size_t>(roundNo) >= _wheelPictures->size()) return nullptr;
    return (*_wheelPictures)[static_cast<size_t>(roundNo)];
}

void WheelGame::startRound() {
    auto picture = currentPicture();
    if (!picture) return;
    if (iguana) iguana->dropLetter(picture->firstLetter());
    // Set before the wheel is activated, so that a tap is never judged by the last round's
    // picture.
    if (wheel) wheel->setCurrentCorrectPicture(picture);
    playLocal(picture->audio());
    if (soundButton) soundButton->activate();
    if (wheel) wheel->activate();
    if (dog) dog->playAnimation(true);
}

void WheelGame::playWord() {
    if (auto picture = currentPicture()) playLocal(picture->audio());
}

void WheelGame::pictureFound(platform::Event&) {
    if (soundButton) soundButton->deactivate();
    if (wheel) wheel->deactivate();
    if (dog) dog->stopWithNested();
    if (iguana) iguana->letterJump();
    // The found label is marked after 1.5 s and the letter lands after 1.9 s, both before the next
    // round at 2 s. A delay under 1.5 s would switch the wheel on with the found label still
    // counted as unmatched, and so tappable again. The label's shrinking runs on to 2.1 s.
    Tween::delayedCall(ROUND_END_DELAY, platform::guardedBy(sharedAs<WheelGame>(), [](WheelGame& g) { g.endRound(); }));
}

void WheelGame::endRound() {
    ++roundNo;
    // With twelve pictures the rounds are 0 to 11; reaching 12 ends the game, and the replay
    // button then finds no word to play.
    if (static_cast<size_t>(roundNo) >= _wheelPictures->size())
        finalizeGame();
    else
        startRound();
}

void WheelGame::reset() {
    Game::reset();
    // Comes before the wheel's reset, whose new tweens must survive. The wheel deals its labels
    // there, and only then does initGame shuffle the list for the rounds.
    Tween::killAll();
    if (wheel) wheel->reset();
    if (iguana) iguana->reset();
    initGame();
}

void WheelGame::destroy() {
    Tween::killAll();
    // The flag is static and outlives this game, so what initWithComponents switched on is
    // switched off here.
    AnimatingMCManager::allowSimultaneousAnimations = false;
    dog.reset();
    iguana.reset();
    wheel.reset();
    soundButton.reset();
    Game::destroy();
}

}  // namespace vu::tamble::containers::games::wheelgame
