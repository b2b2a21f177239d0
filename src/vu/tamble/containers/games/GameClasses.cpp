/*
 * Enters the games' classes into the class registry, so that they can be created by name.
 * registerGameClasses runs registerGameBase for the entries the games share, then hands the same
 * registry to one function per game. The registry passed in carries all the results; no state is
 * kept here.
 */
#include "vu/tamble/containers/games/GameClasses.hpp"

#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/GameArtworkChecks.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/InfoButton.hpp"
#include "vu/tamble/containers/games/LetterGameClasses.hpp"
#include "vu/tamble/containers/games/PairsGameClasses.hpp"
#include "vu/tamble/containers/games/WellDone.hpp"
#include "vu/tamble/containers/games/mazegame/MazeClasses.hpp"
#include "vu/tamble/containers/games/misc/Letter.hpp"
#include "vu/tamble/containers/games/misc/LettersGameRoundProps.hpp"
#include "vu/tamble/containers/games/misc/SuccessAnimationType.hpp"
#include "vu/tamble/containers/games/picturecubesgame/CubesClasses.hpp"
#include "vu/tamble/containers/games/puzzlematch/PuzzleClasses.hpp"
#include "vu/tamble/containers/games/toysboxgame/ToyBoxClasses.hpp"
#include "vu/tamble/containers/games/wheelgame/WheelClasses.hpp"

namespace vu::tamble::containers::games {

namespace {

// Base classes are named by strings, so the compiler does not catch a misspelt one.
void registerGameBase(platform::ClassRegistry& r) {
    r.define<Game>(Game::CLASS_NAME)
        .base("orvo.vellix.display.components.ControllerWithPH")
        .property("customInfoText", &Game::setCustomInfoText);
    // Game's constructor creates this class and WellDone by name and throws if either cannot be
    // made, so both must be defined before a game is constructed.
    r.define<InfoButton>(InfoButton::CLASS_NAME).base("orvo.display.components.buttons.CoreButton");
    r.define<WellDone>(WellDone::CLASS_NAME).base("orvo.display.core.CoreMC");
    r.define<GamesAnimation>(GamesAnimation::CLASS_NAME).base("orvo.display.core.CoreMC");
    misc::Letter::registerConstants(r, "Letter");
    misc::SuccessAnimationType::registerConstants(r, "SuccessAnimationType");
    misc::LettersGameRoundProps::registerRecordType(r);
    // These checks cover the three shared pieces defined above: InfoButton, WellDone and
    // GamesAnimation.
    registerGameArtworkChecks(r);
}

}  // namespace

// A new game needs its own call here; otherwise this function leaves its classes undefined in the
// registry.
void registerGameClasses(platform::ClassRegistry& registry) {
    registerGameBase(registry);
    // One line per game: its classes, enumerations, records and artwork checks.
    mazegame::registerMazeClasses(registry);
    registerFrogLakeClasses(registry);
    registerRobotsClasses(registry);
    registerBalloonsClasses(registry);
    registerLetterBubblesClasses(registry);
    wheelgame::registerWheelClasses(registry);
    registerAudioPelmanismClasses(registry);
    toysboxgame::registerToyBoxClasses(registry);
    puzzlematch::registerPuzzleMatchClasses(registry);
    picturecubesgame::registerPictureCubesClasses(registry);
}

}  // namespace vu::tamble::containers::games
