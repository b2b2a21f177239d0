#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scheduler.hpp"
#include "platform/display/Geometry.hpp"
#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/puzzlematch/PuzzlePiece.hpp"
#include "vu/tamble/containers/games/puzzlematch/PuzzlePiecesStack.hpp"

namespace vu::tamble::containers::games::puzzlematch {

// A letter, a board and picture pieces in shuffled places. The child selects a piece and taps the board:
// a piece whose word starts with the letter's sound glides onto it, the letter and the word are heard,
// stars burst and the piece joins the row of matched pieces; another piece is refused with a sound. The
// game ends when every right piece is in the row.
class PuzzleMatch : public Game {
public:
    static constexpr const char* MUSIC = "musicPuzzleGame.mp3";
    static constexpr const char* INFO = "Look and read. Then match the pictures to the letter!";
    static constexpr const char* WRONG_MATCH = "puzzleMatchWrong.mp3";
    static constexpr double GLIDE = 0.6;
    static constexpr double STACK_AFTER = 2;  // from the stars to the row

    PuzzleMatch();

    std::vector<int> correctPieces;
    std::vector<std::string> piecesSounds;
    std::string letterSound;
    void setCorrectPieces(std::vector<int> v) { correctPieces = std::move(v); }
    void setPiecesSounds(std::vector<std::string> v) { piecesSounds = std::move(v); }
    void setLetterSound(std::string v) { letterSound = std::move(v); }

    void reset() override;
    void destroy() override;

    const std::vector<std::shared_ptr<PuzzlePiece>>& getPieces() const { return pieces; }
    const std::vector<platform::Point>& positions() const { return piecesPositions; }
    const std::shared_ptr<PuzzlePiecesBase>& getBase() const { return base; }
    const std::shared_ptr<PuzzleLetter>& getLetter() const { return letter; }
    const std::shared_ptr<PuzzlePiecesStack>& getStack() const { return stack; }
    bool isRight(const PuzzlePiece& piece) const;

protected:
    void initWithComponents() override;

private:
    void shufflePieces();
    void listenToPieces();
    void pieceUpdated(const std::shared_ptr<PuzzlePiece>& piece, bool selected);
    void baseClicked();
    void matchSequence(const std::shared_ptr<PuzzlePiece>& piece);
    platform::Callback step(const std::shared_ptr<PuzzlePiece>& piece,
                            void (PuzzleMatch::*next)(const std::shared_ptr<PuzzlePiece>&));
    void sayLetter(const std::shared_ptr<PuzzlePiece>& piece);
    void sayWord(const std::shared_ptr<PuzzlePiece>& piece);
    void showStars(const std::shared_ptr<PuzzlePiece>& piece);
    void finishMatch(const std::shared_ptr<PuzzlePiece>& piece);
    void setInteraction(bool on);

    std::vector<std::shared_ptr<PuzzlePiece>> pieces;
    std::vector<platform::Point> piecesPositions;
    std::shared_ptr<PuzzlePiecesBase> base;
    std::shared_ptr<PuzzleLetter> letter;
    std::shared_ptr<PuzzlePiecesStack> stack;
    std::shared_ptr<PuzzlePiece> currentSelectedPiece;
    // The piece of the match sequence under way; base taps wait until it has joined the row.
    std::shared_ptr<PuzzlePiece> matching;
};

}  // namespace vu::tamble::containers::games::puzzlematch
