/*
 * Ties the library symbols of the puzzle match to their C++ classes, naming the base class of
 * each. Only the game itself takes properties, which arrive through its setters.
 */
#include "vu/tamble/containers/games/puzzlematch/PuzzleClasses.hpp"

#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/puzzlematch/PuzzleMatch.hpp"
#include "vu/tamble/containers/games/puzzlematch/PuzzlePiece.hpp"
#include "vu/tamble/containers/games/puzzlematch/PuzzlePiecesStack.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::games::puzzlematch {

void registerPuzzleMatchClasses(platform::ClassRegistry& r) {
    using library::Library;
    const char* withContent = "orvo.vellix.display.components.buttons.ButtonWithContent";
    // The sounds have to be set before PuzzleMatch::initWithComponents, which hands them to the
    // pieces and the letter once. correctPieces is looked up at each board tap instead.
    r.define<PuzzleMatch>(Library::PUZZLE_MATCH)
        .base(Game::CLASS_NAME)
        .property("correctPieces", &PuzzleMatch::setCorrectPieces)
        .property("piecesSounds", &PuzzleMatch::setPiecesSounds)
        .property("letterSound", &PuzzleMatch::setLetterSound);
    r.define<PuzzlePiece>(Library::PUZZLE_PIECE).base(withContent);
    r.define<PuzzleLetter>(Library::PUZZLE_LETTER).base(withContent);
    r.define<PuzzlePiecesBase>(Library::PUZZLE_PIECES_BASE).base(withContent);
    r.define<PuzzlePiecesStack>(Library::PUZZLE_PIECES_STACK).base("orvo.vellix.display.components.ComponentWithPH");
}

}  // namespace vu::tamble::containers::games::puzzlematch
