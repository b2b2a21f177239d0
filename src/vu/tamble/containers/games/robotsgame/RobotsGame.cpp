/*
 * Runs the rounds: startRound() deals shuffled letters to the robots, sets the chip's picture and
 * opens input, and robotSelected() compares the tapped robot's letter with the picture's. A right
 * tap closes input and starts a timed chain through chipAnimation() and finishRound(), which leads
 * to the next startRound() or to finalizeGame(). _roundNo picks the current round throughout, and
 * robotsInPlay() limits which robots get a letter and may answer.
 */
#include "vu/tamble/containers/games/robotsgame/RobotsGame.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::robotsgame {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;
using platform::Tween;

RobotsGame::RobotsGame() {
    backgroundMusic = MUSIC;
}

void RobotsGame::setRoundsProps(std::vector<platform::Record> records) {
    _roundsProps = misc::RobotsRoundProps::fromList(records);
}

void RobotsGame::initWithComponents() {
    Game::initWithComponents();
    collectChildrenToVector(robots);
    for (size_t i = 0; i < robots.size(); ++i) {
        // The listener keeps the robot's index, not the robot, so the order of robots must not
        // change after this loop.
        robots[i]->addEventListener(
            ButtonEvent::CLICKED, [this, i](platform::Event&) { robotSelected(i); }, this);
        // Each robot keeps its own look for the whole game.
        robots[i]->setFrame(static_cast<int>(i) + 1);
    }
    chip = getFirstChildOfType<ChipPicture>();
    if (chip)
        chip->addEventListener(
            ButtonEvent::CLICKED, [this](platform::Event&) { playPictureSound(); }, this);
    // Input stays closed behind the info text until startRound() opens it.
    disableInteraction();
    setInfoText(INFO);
    showInfo();
}

void RobotsGame::initGame() {
    Game::initGame();
    orvo::utils::Randomizer::randomizeCollection(_roundsProps);
    _roundNo = 0;
    startRound();
}

size_t RobotsGame::robotsInPlay() const {
    if (_roundNo >= _roundsProps.size()) return 0;
    // With 4 robots and 3 letters only robots 0 to 2 play. With 4 robots and 6 shuffled letters,
    // the last two letters are not shown.
    return std::min(robots.size(), _roundsProps[_roundNo].letters.size());
}

void RobotsGame::startRound() {
    if (_roundNo >= _roundsProps.size()) return;
    auto& round = _roundsProps[_roundNo];
    // Shuffles the stored round itself, through the reference, so robot i shows whatever now
    // stands at letters[i].
    orvo::utils::Randomizer::randomizeCollection(round.letters);
    if (chip) chip->setPictureType(round.pictureType);
    const size_t inPlay = robotsInPlay();
    if (inPlay < robots.size() && !shortRoundLogged) {
        shortRoundLogged = true;
        platform::Log::error("robots: a round has fewer letters than there are robots; the others stay away");
    }
    for (size_t i = 0; i < inPlay; ++i) {
        robots[i]->setLetter(round.letters[i]);
        robots[i]->animationInit();
    }
    playPictureSound();
    enableInteraction();
}

void RobotsGame::robotSelected(size_t index) {
    // A robot beyond the count in play may still hold a letter from an earlier round, so it must
    // not be compared.
    if (index >= robotsInPlay() || !chip) return;
    const auto& robot = robots[index];
    // A wrong answer leaves input open and the round unchanged, so the child can try again.
    if (robot->letter() != chip->pictureLetter()) {
        playWrong();
        return;
    }
    // Closed before anything else happens, so that a second tap cannot start another chain and
    // advance _roundNo twice.
    disableInteraction();
    robot->indicateCorrect();
    for (const auto& other : robots)
        if (other != robot) other->animationTerminate();
    auto self = sharedAs<RobotsGame>();
    AudioManager::loadSound(chip->letterSound(), true, true, false, false,
                            platform::guardedBy(self, [](RobotsGame& game) { game.playPictureSound(); }));
    // This timer runs from the tap, independently of the sound loaded above: stars at 2 s,
    // finishRound() 2.5 s after that, so 4.5 s after the right tap.
    Tween::delayedCall(STARS_AFTER, platform::guardedBy(self, [](RobotsGame& game) { game.chipAnimation(); }));
}

void RobotsGame::chipAnimation() {
    if (chip) chip->playAnimation();
    Tween::delayedCall(ROUND_AFTER,
                       platform::guardedBy(sharedAs<RobotsGame>(), [](RobotsGame& game) { game.finishRound(); }));
}

void RobotsGame::playPictureSound() {
    if (chip && chip->pictureType()) playLocal(chip->pictureAudio());
}

void RobotsGame::finishRound() {
    // Hover and glow must be cleared before startRound() calls animationInit() again; a robot
    // still marked as hovering would skip its start.
    for (const auto& robot : robots) robot->reset();
    ++_roundNo;
    if (_roundNo >= _roundsProps.size()) {
        finalizeGame();
    } else {
        startRound();
    }
}

void RobotsGame::enableInteraction() {
    for (const auto& robot : robots) robot->activate();
    if (chip) chip->activate();
}

void RobotsGame::disableInteraction() {
    for (const auto& robot : robots) robot->deactivate();
    if (chip) chip->deactivate();
}

void RobotsGame::reset() {
    Game::reset();
    // Drops a pending chipAnimation() or finishRound(), which would otherwise move the restarted
    // game on from round 0.
    Tween::killAll();
    _roundNo = 0;
    startRound();
}

void RobotsGame::destroy() {
    Tween::killAll();
    robots.clear();
    chip.reset();
    Game::destroy();
}

}  // namespace vu::tamble::containers::games::robotsgame
