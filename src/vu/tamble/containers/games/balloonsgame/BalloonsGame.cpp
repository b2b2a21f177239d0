#include "vu/tamble/containers/games/balloonsgame/BalloonsGame.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::balloonsgame {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;
using platform::Tween;

BalloonsGame::BalloonsGame() {
    backgroundMusic = MUSIC;
}

void BalloonsGame::setRoundsProps(std::vector<platform::Record> records) {
    _roundsProps = games::misc::LettersGameRoundProps::fromList(records);
}

void BalloonsGame::initWithComponents() {
    Game::initWithComponents();
    collectChildrenToVector(balloons);
    for (size_t i = 0; i < balloons.size(); ++i)
        balloons[i]->addEventListener(
            ButtonEvent::CLICKED, [this, i](platform::Event&) { balloonSelected(i); }, this);
    soundButton = getFirstChildOfType<display::components::buttons::SoundButton>();
    if (soundButton)
        soundButton->addEventListener(
            ButtonEvent::CLICKED, [this](platform::Event&) { audioRequest(); }, this);
    disableInteraction();
    setInfoText(INFO);
    showInfo();
}

void BalloonsGame::initGame() {
    Game::initGame();
    orvo::utils::Randomizer::randomizeCollection(_roundsProps);
    _roundNo = 0;
    startRound();
}

size_t BalloonsGame::balloonsInPlay() const {
    if (_roundNo >= _roundsProps.size()) return 0;
    return std::min(balloons.size(), _roundsProps[_roundNo].letters.size());
}

void BalloonsGame::startRound() {
    if (_roundNo >= _roundsProps.size()) return;
    auto& round = _roundsProps[_roundNo];
    orvo::utils::Randomizer::randomizeCollection(round.letters);
    const size_t inPlay = balloonsInPlay();
    if (inPlay < balloons.size() && !shortRoundLogged) {
        shortRoundLogged = true;
        platform::Log::error("balloons: a round has fewer letters than there are balloons; the others stay away");
    }
    for (size_t i = 0; i < inPlay; ++i) {
        balloons[i]->setLetter(round.letters[i]);
        Tween::delayedCall(i * STAGGER, platform::guardedBy(sharedAs<BalloonsGame>(), [i](BalloonsGame& self) {
                               self.showBalloon(i);
                           }));
    }
    playLocal(round.sound);
}

void BalloonsGame::showBalloon(size_t index) {
    if (index >= balloons.size()) return;
    balloons[index]->animationInit();
    if (index + 1 == balloonsInPlay()) enableInteraction();
}

void BalloonsGame::balloonSelected(size_t index) {
    if (index >= balloonsInPlay()) return;
    const auto& balloon = balloons[index];
    if (balloon->letter() != _roundsProps[_roundNo].correctLetter) {
        AudioManager::loadSound(WRONG_SOUND, true, true, true);
        balloon->loseHeight();
        return;
    }
    disableInteraction();
    for (const auto& other : balloons)
        if (other != balloon) other->animationTerminate();
    balloon->burst();
    AudioManager::loadSound(CORRECT_SOUND, true, true, true, false,
                            platform::guardedBy(sharedAs<BalloonsGame>(), [](BalloonsGame& game) {
                                game.playLetterSound();
                            }));
}

void BalloonsGame::playLetterSound() {
    if (_roundNo >= _roundsProps.size()) return;
    AudioManager::loadSound(_roundsProps[_roundNo].letterSound, true, true, false, false,
                            platform::guardedBy(sharedAs<BalloonsGame>(), [](BalloonsGame& game) {
                                game.finishRound();
                            }));
}

void BalloonsGame::audioRequest() {
    if (_roundNo < _roundsProps.size()) playLocal(_roundsProps[_roundNo].sound);
}

void BalloonsGame::finishRound() {
    for (const auto& balloon : balloons) balloon->reset();
    ++_roundNo;
    if (_roundNo >= _roundsProps.size()) {
        finalizeGame();
    } else {
        startRound();
    }
}

void BalloonsGame::enableInteraction() {
    if (soundButton) soundButton->activate();
    for (const auto& balloon : balloons) balloon->activate();
}

void BalloonsGame::disableInteraction() {
    if (soundButton) soundButton->deactivate();
    for (const auto& balloon : balloons) balloon->deactivate();
}

void BalloonsGame::reset() {
    Game::reset();
    Tween::killAll();
    _roundNo = 0;
    startRound();
}

void BalloonsGame::destroy() {
    Tween::killAll();
    balloons.clear();
    soundButton.reset();
    Game::destroy();
}

}  // namespace vu::tamble::containers::games::balloonsgame
