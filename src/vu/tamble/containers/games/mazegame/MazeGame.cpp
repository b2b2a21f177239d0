/*
 * Plays rounds in which a word is heard and the label with its picture must be tapped. A right tap
 * sends the player walking, its COMPLETE event starts the label's animation, and after FOUND_DELAY
 * labelFound marks the label and opens the next round or finalizes the game. labelFoundIndex
 * carries the tapped label across the walk and the delay, during which setPlayable(false) keeps
 * further taps out.
 */
#include "vu/tamble/containers/games/mazegame/MazeGame.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "platform/core/Weak.hpp"
#include "platform/events/Event.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/containers/games/mazegame/misc/MazePathfinder.hpp"

namespace vu::tamble::containers::games::mazegame {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::utils::Randomizer;
using platform::Tween;

MazeGame::MazeGame() {
    backgroundMusic = MUSIC;
}

void MazeGame::setCustomNodesProps(std::vector<platform::Record> records) {
    _customNodesProps = misc::CustomNodeProps::fromList(records);
}

void MazeGame::initWithComponents() {
    Game::initWithComponents();
    collectChildrenToVector(nodes);
    misc::MazePathfinder::initNodes(nodes, _customNodesProps);
    player = getFirstChildOfType<MazePlayer>();
    collectChildrenToVector(labels);
    soundButton = getFirstChildOfType<display::components::buttons::SoundButton>();
    auto self = sharedAs<MazeGame>();
    if (soundButton)
        soundButton->addEventListener(ButtonEvent::CLICKED,
                                      platform::guardedBy(self, [](MazeGame& g, platform::Event&) { g.playWord(); }),
                                      this);
    // The pictures must be set before this runs, since they bound the loop: with 6 labels and 4
    // pictures only the first 4 labels get a listener. initGame deals the pictures with the same
    // bound.
    for (size_t i = 0; i < labels.size() && i < _labelsPictures.size(); ++i)
        labels[i]->addEventListener(
            ButtonEvent::CLICKED,
            platform::guardedBy(self, [i](MazeGame& g, platform::Event&) { g.labelClicked(i); }), this);
    if (player) player->addEventListener(platform::Event::COMPLETE, self, &MazeGame::playerArrived);
    setInfoText(DEFAULT_INFO);
    showInfo();
}

void MazeGame::initGame() {
    Game::initGame();
    setPlayable(false);
    // This shuffle decides which label shows which picture. For A, B, C the labels may get B, C, A
    // while the rounds then ask for C, A, B; labels hold their own pointers, so the later shuffle
    // does not disturb them.
    Randomizer::randomizeCollection(_labelsPictures);
    for (size_t i = 0; i < labels.size() && i < _labelsPictures.size(); ++i) labels[i]->setPicture(_labelsPictures[i]);
    // A second shuffle, independent of the places: the order of the rounds.
    Randomizer::randomizeCollection(_labelsPictures);
    roundNo = 0;
    if (player && !nodes.empty()) player->initAtNode(nodes.front());
    startRound();
}

std::shared_ptr<misc::MazePicture> MazeGame::currentPicture() const {
    if (roundNo < 0 || static_cast<size_t>(roundNo) >= _labelsPictures.size()) return nullptr;
    return _labelsPictures[static_cast<size_t>(roundNo)];
}

void MazeGame::startRound() {
    Tween::delayedCall(WORD_DELAY, platform::guardedBy(sharedAs<MazeGame>(), [](MazeGame& g) { g.playWord(); }));
    setPlayable(true);
}

void MazeGame::playWord() {
    // Under the well-done picture the replay button still answers, with no round left to replay.
    if (auto picture = currentPicture()) playLocal(picture->audio());
}

void MazeGame::setPlayable(bool playable) {
    for (const auto& label : labels) {
        if (playable && !label->isMatched())
            label->activate();
        else
            label->deactivate();
    }
    if (!soundButton) return;
    if (playable)
        soundButton->activate();
    else
        soundButton->deactivate();
}

void MazeGame::labelClicked(size_t index) {
    auto picture = currentPicture();
    // Pointer comparison: labels and rounds draw on the same picture objects, so the one asked for
    // matches by identity.
    if (!picture || labels[index]->picture() != picture) {
        playWrong();
        return;
    }
    setPlayable(false);
    labelFoundIndex = index;
    if (!player) return;
    // The entry is an index into nodes. If it is absent, negative or too large, the player is sent
    // to the node it already occupies, so that its arrival still carries the round on.
    if (index < _labelsNodes.size() && _labelsNodes[index] >= 0 && static_cast<size_t>(_labelsNodes[index]) < nodes.size())
        player->moveToNode(nodes[static_cast<size_t>(_labelsNodes[index])]);
    else
        player->moveToNode(player->getCurrentNode());
}

void MazeGame::playerArrived(platform::Event&) {
    labels[labelFoundIndex]->playAnimation();
    Tween::delayedCall(FOUND_DELAY, platform::guardedBy(sharedAs<MazeGame>(), [](MazeGame& g) { g.labelFound(); }));
}

void MazeGame::labelFound() {
    // Marked before setPlayable(true), which skips matched labels; in the other order the found
    // label would become tappable again.
    labels[labelFoundIndex]->setMatched(true);
    setPlayable(true);
    ++roundNo;
    if (static_cast<size_t>(roundNo) >= labels.size())
        finalizeGame();
    else
        startRound();
}

void MazeGame::reset() {
    Game::reset();
    Tween::killAll();
    if (player) player->reset();
    // Clears the matched marks before initGame, because startRound's setPlayable(true) would
    // otherwise leave the labels found earlier deactivated.
    for (const auto& label : labels) label->reset();
    initGame();
}

void MazeGame::destroy() {
    Tween::killAll();
    player.reset();
    nodes.clear();
    labels.clear();
    soundButton.reset();
    Game::destroy();
}

}  // namespace vu::tamble::containers::games::mazegame
