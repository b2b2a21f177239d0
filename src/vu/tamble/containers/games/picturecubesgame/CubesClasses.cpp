#include "vu/tamble/containers/games/picturecubesgame/CubesClasses.hpp"

#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/GameArtworkChecks.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/picturecubesgame/CubePieces.hpp"
#include "vu/tamble/containers/games/picturecubesgame/PictureCubesGame.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::games::picturecubesgame {

void registerPictureCubesClasses(platform::ClassRegistry& r) {
    using library::Library;
    using platform::SymbolDef;
    const char* button = "orvo.vellix.display.components.buttons.SimpleButton";
    r.define<PictureCubesGame>(Library::PICTURE_CUBES_GAME)
        .base(Game::CLASS_NAME)
        .property("roundsProps", &PictureCubesGame::setRoundsProps);
    r.define<PictureCube>(Library::PICTURE_CUBE).base(button).implements("orvo.display.behaviours.interfaces.IAnimatable");
    r.define<CubeBase>(Library::CUBE_BASE).base(button);
    r.define<CubesLetterIndicator>(Library::CUBES_LETTER_INDICATOR).base(button);
    misc::CubePicture::registerConstants(r, "CubePicture");
    misc::CubesLetter::registerConstants(r, "CubesLetter");
    misc::PictureCubeRoundProps::registerRecordType(r);

    r.addArtworkCheck(Library::PICTURE_CUBE,
                      [](const SymbolDef& s, artwork::Problems& out) { artwork::frames(s, 27, out); });
    r.addArtworkCheck(Library::CUBE_BASE, [](const SymbolDef& s, artwork::Problems& out) { artwork::frames(s, 2, out); });
    // Seven letters and, last, the blank shown before the first round; the stars stay one object.
    r.addArtworkCheck(Library::CUBES_LETTER_INDICATOR, [](const SymbolDef& s, artwork::Problems& out) {
        artwork::frames(s, 8, out);
        artwork::persistentChild(s, GamesAnimation::CLASS_NAME, 8, out);
    });
}

}  // namespace vu::tamble::containers::games::picturecubesgame
