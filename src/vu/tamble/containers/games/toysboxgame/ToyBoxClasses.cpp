/*
 * Makes the toy box known to the class registry, which ties Library symbols to C++ classes and
 * content properties to their setters. ToyBoxGame relies on this at run time too, since it creates
 * its magnifying glass through the registry, so registration must come before the game is set up.
 */
#include "vu/tamble/containers/games/toysboxgame/ToyBoxClasses.hpp"

#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/GameArtworkChecks.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/toysboxgame/MagnifyingGlass.hpp"
#include "vu/tamble/containers/games/toysboxgame/Toy.hpp"
#include "vu/tamble/containers/games/toysboxgame/ToyBoxGame.hpp"
#include "vu/tamble/containers/games/toysboxgame/misc/ToyBoxRoundProps.hpp"
#include "vu/tamble/containers/games/toysboxgame/misc/ToyType.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::games::toysboxgame {

void registerToyBoxClasses(platform::ClassRegistry& r) {
    using library::Library;
    using platform::ChildDef;
    using platform::SymbolDef;
    // The property names are the keys used by the content; the round records go through
    // setRoundsProps(), which converts them to typed rounds.
    r.define<ToyBoxGame>(Library::TOY_BOX_GAME)
        .base(Game::CLASS_NAME)
        .property("toysDepth", &ToyBoxGame::setToysDepth)
        .property("roundsProps", &ToyBoxGame::setRoundsProps);
    r.define<Toy>(Library::TOY)
        .base("orvo.vellix.display.components.buttons.ButtonWithContent")
        .implements("orvo.display.behaviours.interfaces.IAnimatable")
        .property("type", &Toy::setType);
    r.define<MagnifyingGlass>(Library::MAGNIFYING_GLASS).base("orvo.vellix.display.components.ComponentWithPH");
    misc::ToyType::registerConstants(r, "ToyType");
    misc::ToyBoxRoundProps::registerRecordType(r);

    // The toy bursts with the stars it is made with.
    r.addArtworkCheck(Library::TOY, [](const SymbolDef& s, artwork::Problems& out) {
        // Looks only at the direct children of the toy's timeline and stops at the first match.
        // Without this check missing stars would pass unnoticed, because Toy::playAnimation()
        // simply returns when it has none.
        for (const ChildDef& c : s.timeline.children)
            if (artwork::classOf(c) == GamesAnimation::CLASS_NAME) return;
        out.emplace_back("", "has no GamesAnimation");
    });
}

}  // namespace vu::tamble::containers::games::toysboxgame
