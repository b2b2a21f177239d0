#include "vu/tamble/containers/games/picturecubesgame/PictureCubesGame.hpp"

#include <algorithm>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/events/ComponentEvent.hpp"
#include "orvo/utils/Randomizer.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::picturecubesgame {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::events::ComponentEvent;
using orvo::vellix::utils::AudioManager;
using platform::Tween;

PictureCubesGame::PictureCubesGame() {
    backgroundMusic = MUSIC;
}

void PictureCubesGame::setRoundsProps(std::vector<platform::Record> records) {
    _roundsProps = misc::PictureCubeRoundProps::fromList(records);
}

template <class T>
static bool holds(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void PictureCubesGame::initWithComponents() {
    Game::initWithComponents();
    collectChildrenToVector(cubes);
    for (const auto& cube : cubes) {
        std::weak_ptr<PictureCube> weak = cube;
        cube->addEventListener(
            ComponentEvent::UPDATED,
            [this, weak](platform::Event& e) {
                auto* update = dynamic_cast<ComponentEvent*>(&e);
                cubeSelected(weak.lock(), update && update->data.asBool());
            },
            this);
    }
    collectChildrenToVector(bases);
    for (size_t i = 0; i < bases.size() && i < 2; ++i) {
        bases[i]->gotoAndStop(static_cast<int>(i) + 1);
        std::weak_ptr<CubeBase> weak = bases[i];
        bases[i]->addEventListener(
            ButtonEvent::CLICKED, [this, weak](platform::Event&) { baseSelected(weak.lock()); }, this);
    }
    letter = getFirstChildOfType<CubesLetterIndicator>();
    if (letter) addChildAt(letter, 0);
    disableInteraction();
    setInfoText(INFO);
    showInfo();
}

void PictureCubesGame::initGame() {
    Game::initGame();
    orvo::utils::Randomizer::randomizeCollection(_roundsProps);
    _roundNo = 0;
    startRound();
}

void PictureCubesGame::startRound() {
    if (_roundNo >= _roundsProps.size()) return;
    auto& round = _roundsProps[_roundNo];
    orvo::utils::Randomizer::randomizeCollection(round.cubesPictures);
    if (letter) letter->setLetter(round.letter);
    for (size_t i = 0; i < cubes.size() && i < round.cubesPictures.size(); ++i) {
        cubes[i]->setPicture(round.cubesPictures[i]);
        Tween::delayedCall(DROP_STAGGER * static_cast<double>(i),
                           platform::guardedBy(cubes[i], [](PictureCube& c) { c.animationInit(); }));
    }
    if (round.letter) playLocal(round.letter->audio());
    cubesFound.clear();
    placed.clear();
    filled.clear();
    currentSelectedCube.reset();
    enableInteraction();
}

void PictureCubesGame::cubeSelected(const std::shared_ptr<PictureCube>& cube, bool selected) {
    if (!cube) return;
    if (!selected) {
        currentSelectedCube.reset();
        return;
    }
    disableInteraction();
    Tween::delayedCall(SELECTION_LOCK, platform::guardedBy(sharedAs<PictureCubesGame>(),
                                                           [](PictureCubesGame& g) { g.enableInteraction(); }));
    if (currentSelectedCube && currentSelectedCube != cube) currentSelectedCube->deselect();
    currentSelectedCube = cube;
}

void PictureCubesGame::baseSelected(const std::shared_ptr<CubeBase>& base) {
    if (!base || !currentSelectedCube || _roundNo >= _roundsProps.size()) return;
    if (!_roundsProps[_roundNo].isCorrect(currentSelectedCube->picture())) {
        playWrong();
        return;
    }
    auto cube = std::move(currentSelectedCube);
    base->deactivate();
    cube->deactivate();
    cube->deselect();
    Tween::to(cube, GLIDE, {{"x", base->x()}, {"y", base->y()}});
    cubesFound.push_back(cube);
    placed.push_back(cube);
    filled.push_back(base);
    if (letter) letter->playAnimation();
    if (cubesFound.size() >= 2) {
        disableInteraction();
        Tween::delayedCall(CLOSING_AFTER, platform::guardedBy(sharedAs<PictureCubesGame>(),
                                                              [](PictureCubesGame& g) { g.startAudios(); }));
    }
}

void PictureCubesGame::startAudios() {
    const auto& round = _roundsProps[_roundNo];
    if (!round.letter) return;
    AudioManager::loadSound(round.letter->audio(), true, true, false, false,
                            platform::guardedBy(sharedAs<PictureCubesGame>(), [](PictureCubesGame& g) { g.playCubesSounds(); }));
}

// The placed cubes' words in the order they were placed, then the round's end.
void PictureCubesGame::playCubesSounds() {
    auto self = sharedAs<PictureCubesGame>();
    if (cubesFound.empty()) {
        Tween::delayedCall(CLOSING_AFTER, platform::guardedBy(self, [](PictureCubesGame& g) { g.finishRound(); }));
        return;
    }
    auto cube = cubesFound.front();
    cubesFound.erase(cubesFound.begin());
    if (!cube->picture()) return playCubesSounds();
    AudioManager::loadSound(cube->picture()->audio(), true, true, false, false,
                            platform::guardedBy(self, [](PictureCubesGame& g) { g.playCubesSounds(); }));
}

void PictureCubesGame::finishRound() {
    for (const auto& cube : cubes) cube->reset();
    ++_roundNo;
    if (_roundNo >= _roundsProps.size()) {
        finalizeGame();
    } else {
        startRound();
    }
}

// Placed cubes and filled bases stay out until the round ends.
void PictureCubesGame::enableInteraction() {
    for (const auto& cube : cubes)
        if (!holds(placed, cube)) cube->activate();
    for (const auto& base : bases)
        if (!holds(filled, base)) base->activate();
    if (letter) letter->activate();
}

void PictureCubesGame::disableInteraction() {
    for (const auto& cube : cubes) cube->deactivate();
    for (const auto& base : bases) base->deactivate();
    if (letter) letter->deactivate();
}

void PictureCubesGame::reset() {
    Game::reset();
    Tween::killAll();
    for (const auto& cube : cubes) cube->reset();
    _roundNo = 0;
    startRound();
}

void PictureCubesGame::destroy() {
    Tween::killAll();
    cubes.clear();
    bases.clear();
    letter.reset();
    currentSelectedCube.reset();
    cubesFound.clear();
    placed.clear();
    filled.clear();
    Game::destroy();
}

}  // namespace vu::tamble::containers::games::picturecubesgame
