/*
 * Runs the rounds as a chain of delayed calls and sound callbacks. A round lets the flies in one
 * by one and opens the frog and the sound button to taps with the last of them. A tap stops the
 * flies and is judged by where they stand: a miss starts them again after a pause, a catch leads
 * through letter, word and stars to finishRound, which begins the next round or ends the game.
 * Apart from restarts, the round number moves on only there, so the steps in between read the same
 * round.
 */
#include "vu/tamble/containers/games/froglakegame/FrogLakeGame.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/FrameTime.hpp"

namespace vu::tamble::containers::games::froglakegame {

using misc::FrogState;
using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;
using platform::Tween;

FrogLakeGame::FrogLakeGame() {
    backgroundMusic = MUSIC;
}

void FrogLakeGame::setRoundsProps(std::vector<platform::Record> records) {
    _roundsProps = misc::FrogGameRoundProps::fromList(records);
}

void FrogLakeGame::initWithComponents() {
    Game::initWithComponents();
    frog = getFirstChildOfType<Frog>();
    if (frog) {
        frog->addEventListener(
            ButtonEvent::CLICKED, [this](platform::Event& e) { frogClicked(e); }, this);
        // Fixed now: the frog never moves.
        targetRange = misc::CatchWindow::inFrontOf(frog->x());
    }
    label = getFirstChildOfType<LakeLabel>();
    soundButton = getFirstChildOfType<display::components::buttons::SoundButton>();
    if (soundButton)
        soundButton->addEventListener(
            ButtonEvent::CLICKED, [this](platform::Event& e) { audioRequest(e); }, this);
    collectChildrenToVector(flies);
    // Taps stay off until showFly has brought in the last fly of the round.
    disableInteraction();
    setInfoText(INFO);
    showInfo();
}

void FrogLakeGame::initGame() {
    Game::initGame();
    // Only the order of the rounds is shuffled; the letters inside each keep their place, since
    // letter i goes to fly i.
    orvo::utils::Randomizer::randomizeCollection(_roundsProps);
    _roundNo = 0;
    startRound();
}

size_t FrogLakeGame::fliesInPlay() const {
    if (_roundNo >= _roundsProps.size()) return 0;
    // The smaller count wins, so an index below it is valid in both lists: 5 flies and 3 letters
    // put 3 in play, and so do 3 flies and 5 letters.
    return std::min(flies.size(), _roundsProps[_roundNo].letters.size());
}

double FrogLakeGame::framesToSeconds(int frames) const {
    // At 24 frames a second the 18 frames after a catch last 0.75 seconds and the 78 of a miss
    // 3.25.
    return frames / misc::frameRate(*this);
}

void FrogLakeGame::startRound() {
    if (_roundNo >= _roundsProps.size()) return;
    const auto& round = _roundsProps[_roundNo];
    if (label) label->setPicture(round.picture);
    const size_t inPlay = fliesInPlay();
    if (inPlay < flies.size() && !shortRoundLogged) {
        shortRoundLogged = true;
        platform::Log::error("frog lake: a round has fewer letters than there are flies; the others stay away");
    }
    for (size_t i = 0; i < inPlay; ++i) {
        // Undoes the growth and the offset left by an earlier round before the fly is shown again.
        flies[i]->reset();
        flies[i]->setLetter(round.letters[i]);
        // Fly 0 comes in at 0 seconds, fly 1 at 0.8, fly 2 at 1.6.
        Tween::delayedCall(i * FLY_STAGGER, platform::guardedBy(sharedAs<FrogLakeGame>(), [i](FrogLakeGame& self) {
                               self.showFly(i);
                           }));
    }
    playRoundSound();
}

void FrogLakeGame::showFly(size_t index) {
    if (index >= flies.size()) return;
    flies[index]->animationInit();
    // Earlier flies do not open the taps: with 3 in play, only index 2 does.
    if (index + 1 == fliesInPlay()) enableInteraction();
}

void FrogLakeGame::frogClicked(platform::Event&) {
    if (_roundNo >= _roundsProps.size() || !frog) return;
    // Stopped before the positions are read, so the flies stay where the tap was judged.
    stopFlies();
    const size_t inPlay = fliesInPlay();
    std::vector<std::pair<double, std::shared_ptr<games::misc::Letter>>> where;
    // Gathered in fly order, so the index caughtFly returns is also an index into flies.
    for (size_t i = 0; i < inPlay; ++i) where.emplace_back(flies[i]->x(), flies[i]->letter());
    const int caught = misc::caughtFly(targetRange, where, _roundsProps[_roundNo].correctLetters);
    auto self = sharedAs<FrogLakeGame>();
    if (caught >= 0) {
        disableInteraction();
        frog->setState(FrogState::CORRECT());
        auto fly = flies[static_cast<size_t>(caught)];
        for (const auto& other : flies)
            if (other != fly) other->setVisible(false);
        Tween::delayedCall(framesToSeconds(EAT_FRAMES),
                           platform::guardedBy(self, [fly](FrogLakeGame& game) { game.flyEaten(fly); }));
        return;
    }
    // Going into WRONG switches the frog's taps off, so a second tap does not start another
    // freeze; the delayed call switches them on again once the flies move. The sound button is
    // left as it is meanwhile.
    frog->setState(FrogState::WRONG());
    Tween::delayedCall(framesToSeconds(FREEZE_FRAMES), platform::guardedBy(self, [](FrogLakeGame& game) {
                           game.startFlies();
                           if (game.frog) game.frog->activate();
                       }));
}

void FrogLakeGame::startFlies() {
    for (size_t i = 0; i < fliesInPlay(); ++i) flies[i]->startFloating();
}

void FrogLakeGame::stopFlies() {
    for (const auto& fly : flies) fly->stopFloating();
}

void FrogLakeGame::flyEaten(const std::shared_ptr<FlyWithLetter>& fly) {
    fly->highlightLetter();
    // A caught fly has a letter, as caughtFly passes over those without one.
    if (!fly->letter()) return;
    auto self = sharedAs<FrogLakeGame>();
    // The letter, then the word, each heard beside whatever still sounds (the frog's gulp).
    AudioManager::loadSound(fly->letter()->audio(), false, true, false, false,
                            platform::guardedBy(self, [](FrogLakeGame& game) {
                                if (game._roundNo >= game._roundsProps.size()) return;
                                AudioManager::loadSound(
                                    game._roundsProps[game._roundNo].picture->audio(), false, true, false, false,
                                    platform::guardedBy(game.sharedAs<FrogLakeGame>(),
                                                        [](FrogLakeGame& g) { g.labelAnimation(); }));
                            }));
}

void FrogLakeGame::labelAnimation() {
    if (label) label->playAnimation();
    Tween::delayedCall(AFTER_STARS,
                       platform::guardedBy(sharedAs<FrogLakeGame>(), [](FrogLakeGame& game) { game.finishRound(); }));
}

void FrogLakeGame::finishRound() {
    for (const auto& fly : flies) fly->setVisible(false);
    ++_roundNo;
    if (_roundNo >= _roundsProps.size()) {
        finalizeGame();
    } else {
        startRound();
    }
}

void FrogLakeGame::playRoundSound() {
    if (_roundNo < _roundsProps.size() && _roundsProps[_roundNo].picture)
        playLocal(_roundsProps[_roundNo].picture->audio());
}

void FrogLakeGame::audioRequest(platform::Event&) {
    playRoundSound();
}

void FrogLakeGame::enableInteraction() {
    if (frog) frog->activate();
    if (soundButton) soundButton->activate();
}

void FrogLakeGame::disableInteraction() {
    if (frog) frog->deactivate();
    if (soundButton) soundButton->deactivate();
}

void FrogLakeGame::reset() {
    Game::reset();
    // Delayed calls of the old round go first, so none of its flies comes in on top of the
    // restarted one.
    Tween::killAll();
    _roundNo = 0;
    startRound();
}

void FrogLakeGame::destroy() {
    // Delayed calls end before the references they use are dropped.
    Tween::killAll();
    frog.reset();
    label.reset();
    soundButton.reset();
    flies.clear();
    Game::destroy();
}

}  // namespace vu::tamble::containers::games::froglakegame
