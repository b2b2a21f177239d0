/*
 * Enters the games in a class registry: first what they share, then each game through its own
 * registration function. The shared part covers the game base class, helper clips and buttons,
 * constants, a record type and the artwork checks. The same registry is handed down through every
 * call, and nothing is kept here between calls.
 */
#include "vu/tamble/GameClasses.hpp"

#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/GameArtworkChecks.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/InfoButton.hpp"
#include "vu/tamble/containers/games/LetterGameClasses.hpp"
#include "vu/tamble/containers/games/PairsGameClasses.hpp"
#include "vu/tamble/containers/games/WellDone.hpp"
#include "vu/tamble/containers/games/mazegame/MazeClasses.hpp"
#include "vu/tamble/containers/games/picturecubesgame/CubesClasses.hpp"
#include "vu/tamble/containers/games/puzzlematch/PuzzleClasses.hpp"
#include "vu/tamble/containers/games/toysboxgame/ToyBoxClasses.hpp"
#include "vu/tamble/containers/games/wheelgame/WheelClasses.hpp"
#include "vu/tamble/containers/games/misc/Letter.hpp"
#include "vu/tamble/containers/games/misc/LettersGameRoundProps.hpp"
#include "vu/tamble/containers/games/misc/SuccessAnimationType.hpp"

namespace vu::tamble {

namespace {

void registerGameBase(platform::ClassRegistry& r) {
    using namespace containers::games;
    // The class name comes from the class's own CLASS_NAME, so the C++ type and its registered
    // name are kept in one place. The bases are written out as text.
    r.define<Game>(Game::CLASS_NAME)
        .base("orvo.vellix.display.components.ControllerWithPH")
        .property("customInfoText", &Game::setCustomInfoText);
    r.define<InfoButton>(InfoButton::CLASS_NAME).base("orvo.display.components.buttons.CoreButton");
    r.define<WellDone>(WellDone::CLASS_NAME).base("orvo.display.core.CoreMC");
    r.define<GamesAnimation>(GamesAnimation::CLASS_NAME).base("orvo.display.core.CoreMC");
    // The two constant sets are given their registry names here, while the record type below is
    // passed only the registry.
    misc::Letter::registerConstants(r, "Letter");
    misc::SuccessAnimationType::registerConstants(r, "SuccessAnimationType");
    misc::LettersGameRoundProps::registerRecordType(r);
    registerGameArtworkChecks(r);
}

}  // namespace

void registerGameClasses(platform::ClassRegistry& registry) {
    // The shared classes and constants go in ahead of the games.
    registerGameBase(registry);
    // One line per game: its classes, enumerations, records and artwork checks.
    containers::games::mazegame::registerMazeClasses(registry);
    // This game, like the robots, balloons, letter bubbles and audio pelmanism ones, sits directly
    // in the games namespace; the other five have a namespace of their own.
    containers::games::registerFrogLakeClasses(registry);
    containers::games::registerRobotsClasses(registry);
    containers::games::registerBalloonsClasses(registry);
    containers::games::registerLetterBubblesClasses(registry);
    containers::games::wheelgame::registerWheelClasses(registry);
    containers::games::registerAudioPelmanismClasses(registry);
    containers::games::toysboxgame::registerToyBoxClasses(registry);
    containers::games::puzzlematch::registerPuzzleMatchClasses(registry);
    // Nothing here finds games by itself: a new one needs its include and its own call in this
    // list.
    containers::games::picturecubesgame::registerPictureCubesClasses(registry);
}

}  // namespace vu::tamble
