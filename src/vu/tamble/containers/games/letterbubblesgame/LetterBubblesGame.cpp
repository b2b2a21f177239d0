/*
 * Runs a listen-and-tap game as a chain of sound callbacks. startRound shuffles the round's
 * letters, deals them to the bubbles and plays the clue, whose callback unlocks the taps. A right
 * tap locks them again and plays the success sound, then the letter's own sound, and the last
 * callback opens the next round or finalizes the game. _roundNo indexes the shuffled rounds, and
 * the steps that read a round check it against the list first.
 */
#include "vu/tamble/containers/games/letterbubblesgame/LetterBubblesGame.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::letterbubblesgame {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;
using platform::Tween;

LetterBubblesGame::LetterBubblesGame() {
    backgroundMusic = MUSIC;
}

void LetterBubblesGame::setRoundsProps(std::vector<platform::Record> records) {
    _roundsProps = games::misc::LettersGameRoundProps::fromList(records);
}

void LetterBubblesGame::initWithComponents() {
    Game::initWithComponents();
    collectChildrenToVector(letters);
    // The handler captures the index, not the bubble, because letterSelected uses it to tell
    // bubbles in play from those left over in a short round.
    for (size_t i = 0; i < letters.size(); ++i)
        letters[i]->addEventListener(
            ButtonEvent::CLICKED, [this, i](platform::Event&) { letterSelected(i); }, this);
    audioButton = getFirstChildOfType<FishAudioButton>();
    if (audioButton)
        audioButton->addEventListener(
            ButtonEvent::CLICKED, [this](platform::Event&) { audioRequest(); }, this);
    disableInteraction();
    setInfoText(INFO);
    showInfo();
}

void LetterBubblesGame::initGame() {
    Game::initGame();
    orvo::utils::Randomizer::randomizeCollection(_roundsProps);
    _roundNo = 0;
    startRound();
}

// With 5 bubbles and 3 letters the first 3 bubbles play. Past the last round the result is 0,
// which makes letterSelected ignore a late tap before it reads _roundsProps.
size_t LetterBubblesGame::bubblesInPlay() const {
    if (_roundNo >= _roundsProps.size()) return 0;
    return std::min(letters.size(), _roundsProps[_roundNo].letters.size());
}

void LetterBubblesGame::startRound() {
    if (_roundNo >= _roundsProps.size()) return;
    auto& round = _roundsProps[_roundNo];
    // Reorders the stored round itself, so the letters land on different bubbles. The right answer
    // is kept separately in correctLetter and does not depend on the order.
    orvo::utils::Randomizer::randomizeCollection(round.letters);
    const size_t inPlay = bubblesInPlay();
    if (inPlay < letters.size() && !shortRoundLogged) {
        shortRoundLogged = true;
        platform::Log::error("letter bubbles: a round has fewer letters than there are bubbles; the others stay away");
    }
    for (size_t i = 0; i < inPlay; ++i) {
        letters[i]->setLetter(round.letters[i]);
        // Bubble 0 is due at once and bubble 3 after 3 * 0.2 = 0.6 seconds.
        Tween::delayedCall(i * STAGGER, platform::guardedBy(sharedAs<LetterBubblesGame>(),
                                                            [i](LetterBubblesGame& self) { self.showLetter(i); }));
    }
    // Only a clue heard to its end opens the bubbles.
    AudioManager::loadSound(round.sound, true, true, false, false,
                            platform::guardedBy(sharedAs<LetterBubblesGame>(),
                                                [](LetterBubblesGame& game) { game.enableInteraction(); }));
}

void LetterBubblesGame::showLetter(size_t index) {
    if (index < letters.size()) letters[index]->animationInit();
}

void LetterBubblesGame::letterSelected(size_t index) {
    if (index >= bubblesInPlay()) return;
    const auto& bubble = letters[index];
    // Compares pointers, so the bubble must hold the very Letter object the round names as
    // correct. A wrong tap returns with interaction still on, and the child can try again.
    if (bubble->letter() != _roundsProps[_roundNo].correctLetter) {
        AudioManager::loadSound(WRONG_SOUND, true, true, true);
        bubble->indicateWrong();
        return;
    }
    bubble->indicateCorrect();
    // Locked before the sounds start: a second right tap would start a second chain, and
    // finishRound would advance _roundNo twice.
    disableInteraction();
    // The right bubble stays up while its letter is heard; finishRound sends it away.
    for (const auto& other : letters)
        if (other != bubble) other->animationTerminate();
    AudioManager::loadSound(CORRECT_SOUND, true, true, true, false,
                            platform::guardedBy(sharedAs<LetterBubblesGame>(),
                                                [](LetterBubblesGame& game) { game.playLetterSound(); }));
}

void LetterBubblesGame::playLetterSound() {
    if (_roundNo >= _roundsProps.size()) return;
    AudioManager::loadSound(_roundsProps[_roundNo].letterSound, true, true, false, false,
                            platform::guardedBy(sharedAs<LetterBubblesGame>(),
                                                [](LetterBubblesGame& game) { game.finishRound(); }));
}

void LetterBubblesGame::audioRequest() {
    // No completion callback is passed here, so replaying the clue neither unlocks the bubbles nor
    // advances the round.
    if (_roundNo < _roundsProps.size()) playLocal(_roundsProps[_roundNo].sound);
}

void LetterBubblesGame::finishRound() {
    for (const auto& bubble : letters) bubble->animationTerminate();
    ++_roundNo;
    if (_roundNo >= _roundsProps.size()) {
        finalizeGame();
    } else {
        startRound();
    }
}

void LetterBubblesGame::enableInteraction() {
    if (audioButton) audioButton->activate();
    for (const auto& bubble : letters) bubble->activate();
}

void LetterBubblesGame::disableInteraction() {
    if (audioButton) audioButton->deactivate();
    for (const auto& bubble : letters) bubble->deactivate();
}

void LetterBubblesGame::reset() {
    Game::reset();
    // Done before startRound, which schedules the new staggered entrances. The rounds are not
    // shuffled here, unlike in initGame, but startRound still reshuffles the letters.
    Tween::killAll();
    _roundNo = 0;
    startRound();
}

void LetterBubblesGame::destroy() {
    Tween::killAll();
    letters.clear();
    audioButton.reset();
    Game::destroy();
}

}  // namespace vu::tamble::containers::games::letterbubblesgame
