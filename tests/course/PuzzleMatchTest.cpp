// The puzzle matches of Units 2 and 13, played through the course: opened from the Games menu, the panel
// tapped away, a wrong card refused, every right card brought to the board and on to the shelf, the
// well-done picture tapped for a new deal, and the shelf's restacking, cancelled when the game is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "course/GamesMenuTest.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "platform/display/TextField.hpp"
#include "vu/tamble/containers/games/puzzlematch/PuzzleMatch.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::games::puzzlematch::PuzzleMatch;
using vu::tamble::containers::games::puzzlematch::PuzzlePiece;
using Strings = std::vector<std::string>;
using PiecePtr = std::shared_ptr<PuzzlePiece>;

// One game movie and what it must hold. pieces counts right and wrong cards together; letter is
// the sound that comes with a match and with a tap on the letter.
struct PuzzleNode {
    int unit;
    std::string info;
    size_t pieces;
    std::string letter;
};
const PuzzleNode NODES[] = {
    {2, "Look and read. Then match the pictures to the sound O.", 6, "o.mp3"},
    {13, "Look and drag the pictures which start with the sound 'Z'.", 9, "z.mp3"},
};

// Plays the matching game step by step. match() compares exact lists of sounds, so heard(), which
// empties the list, must have been called before it; closePanel() does that for the first game.
class Puzzle : public GamesMenuTest {
protected:
    static std::string folder(int unit) { return "{Games}/Unit " + std::to_string(unit); }
    std::shared_ptr<PuzzleMatch> openFromMenu(int unit) {
        return openFromGamesMenu<PuzzleMatch>(folder(unit));
    }
    void closePanel(PuzzleMatch& game) {
        closeGamePanel(game);
        heard();
    }
    static bool onTop(const PuzzleMatch& game, const PiecePtr& piece) {
        // Goes from the front child backwards and decides at the first card it meets, so other
        // things may lie in front of the card. Without a card the answer is false.
        for (auto it = game.children().rbegin(); it != game.children().rend(); ++it)
            if (std::dynamic_pointer_cast<PuzzlePiece>(*it)) return *it == piece;
        return false;
    }
    // The part of a shelved card the next one does not cover: its right edge.
    void tapUncovered(const PuzzlePiece& piece) { driver->tap(piece.localToGlobal(platform::Point{45, 0})); }
    // A right card to the board and on to the shelf as the k-th (from 0).
    void match(PuzzleMatch& game, const PiecePtr& piece, int k, const std::string& letter) {
        // Needs an unmatched right card, nothing selected and k cards on the shelf already.
        driver->tap(*piece);
        EXPECT_EQ(heard(), Strings{piece->sound()});
        EXPECT_TRUE(piece->isSelected());
        driver->tap(*game.getBase());
        EXPECT_FALSE(piece->isSelected());
        EXPECT_FALSE(piece->isActivated() || game.getLetter()->isActivated()) << "nothing answers meanwhile";
        EXPECT_TRUE(onTop(game, piece));
        // The first stop is the board, reached within 0.65 s. The card's letter and word are heard
        // before the success picture ends the next wait.
        driver->advanceMs(650);
        EXPECT_NEAR(piece->x(), game.getBase()->x(), 0.5);
        EXPECT_NEAR(piece->y(), game.getBase()->y(), 0.5);
        ASSERT_TRUE(driver->waitFor([&] { return CourseDriver::isShown(*piece->getSuccessAnim()); }, 5000));
        EXPECT_EQ(heard(), (Strings{letter, piece->sound(), "successAnimation.mp3"}));
        // The second stop is the shelf. For the third card, k = 2, the place is 2 * 50 = 100
        // pixels left of the stack's own x, and numPieces() must then give 3.
        driver->advanceMs(2500);
        const auto& stack = game.getStack();
        EXPECT_NEAR(piece->x(), stack->x() - k * 50, 0.5) << "each card 50 pixels left of the one before";
        EXPECT_NEAR(piece->y(), stack->y(), 0.5);
        EXPECT_EQ(stack->numPieces(), k + 1);
    }
    void playGame(PuzzleMatch& game, const std::string& letter, bool wrongFirst) {
        std::vector<PiecePtr> right, wrong;
        // The right cards are matched in their order from getPieces(), which becomes their order
        // on the shelf. The wrongFirst part uses two wrong cards, so the game must have at least
        // that many.
        for (const auto& piece : game.getPieces()) (game.isRight(*piece) ? right : wrong).push_back(piece);
        if (wrongFirst) {
            driver->tap(*game.getBase());
            EXPECT_EQ(heard(), Strings{}) << "the board alone does nothing";
            const double x = wrong[0]->x();
            driver->tap(*wrong[0]);
            driver->tap(*wrong[1]);
            EXPECT_FALSE(wrong[0]->isSelected()) << "selecting another card lets go of the first";
            EXPECT_EQ(heard(), (Strings{wrong[0]->sound(), wrong[1]->sound()}));
            driver->tap(*wrong[1]);
            EXPECT_FALSE(wrong[1]->isSelected());
            // Silence is the proof here: with wrong[1] still selected, the board would have
            // answered with WRONG_MATCH.
            driver->tap(*game.getBase());
            EXPECT_EQ(heard(), Strings{}) << "a card tapped twice is let go";
            driver->tap(*wrong[0]);
            heard();
            driver->tap(*game.getBase());
            EXPECT_EQ(heard(), Strings{PuzzleMatch::WRONG_MATCH});
            // A refusal also ends the selection, so a card has to be tapped again before the board
            // reacts.
            EXPECT_FALSE(wrong[0]->isSelected());
            EXPECT_EQ(wrong[0]->x(), x) << "a wrong card stays where it is";
            driver->tap(*game.getLetter());
            EXPECT_EQ(heard(), Strings{letter});
        }
        for (size_t k = 0; k < right.size(); ++k) {
            SCOPED_TRACE("match " + std::to_string(k));
            // Asked before each match, so a well-done picture that comes too early is caught.
            // After the last match it must be up as soon as match() returns.
            EXPECT_FALSE(game.getWellDone()->parent());
            match(game, right[k], static_cast<int>(k), letter);
        }
        ASSERT_TRUE(game.getWellDone()->parent());
        EXPECT_EQ(heard(), Strings{"cheer.mp3"});
    }
};

TEST_F(Puzzle, EachNodeIsPlayedToItsWellDoneScreenWithOneWrongCardThenDealtAgain) {
    startAtHome();
    for (const auto& node : NODES) {
        SCOPED_TRACE(folder(node.unit));
        auto game = openFromMenu(node.unit);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->getInfoButton()->textField()->text(), node.info);
        ASSERT_EQ(game->getPieces().size(), node.pieces);
        // Counts the cards lying exactly at the layout place of their own index; each comparison
        // adds 0 or 1. A deal may leave some cards at home, so the checks ask only for fewer than
        // all: with 6 cards, a count up to 5 passes.
        auto atHome = [&] {
            size_t n = 0;
            for (size_t i = 0; i < game->getPieces().size(); ++i)
                n += game->getPieces()[i]->x() == game->positions()[i].x &&
                     game->getPieces()[i]->y() == game->positions()[i].y;
            return n;
        };
        EXPECT_LT(atHome(), node.pieces) << "the cards are dealt out of their layout places";
        closePanel(*game);
        EXPECT_TRUE(isPlaying(PuzzleMatch::MUSIC));
        playGame(*game, node.letter, true);

        driver->tap(*game->getWellDone());
        driver->advanceTicks(1);
        EXPECT_FALSE(game->getWellDone()->parent());
        EXPECT_TRUE(isPlaying(PuzzleMatch::MUSIC));
        EXPECT_EQ(game->getStack()->numPieces(), 0);
        EXPECT_LT(atHome(), node.pieces);
        for (const auto& piece : game->getPieces()) EXPECT_FALSE(piece->isMatched || piece->isSelected());
        // A card that was on the shelf is an ordinary card again: one word, and selected.
        auto before = game->getStack()->getPieces();
        // Tries the first right card only. A shelved card speaks too when tapped but is not
        // selected, so it takes the selection to show that the card has left the shelf.
        for (const auto& piece : game->getPieces())
            if (game->isRight(*piece)) {
                heard();
                driver->tap(*piece);
                EXPECT_EQ(heard(), Strings{piece->sound()});
                EXPECT_TRUE(piece->isSelected());
                // Lets the card go again. The second game begins by tapping this same card, and
                // that tap would otherwise end the selection instead of making it.
                driver->tap(*piece);
                break;
            }
        heard();
        playGame(*game, node.letter, false);
    }
}

TEST_F(Puzzle, AShelvedCardComesToTheFrontAndTheShelfIsRestackedUnlessTheGameIsLeft) {
    startAtHome();
    auto game = openFromMenu(13);
    ASSERT_TRUE(game);
    closePanel(*game);
    std::vector<PiecePtr> right;
    for (const auto& piece : game->getPieces())
        if (game->isRight(*piece)) right.push_back(piece);
    // Fixes the shelf order, with right[0] behind and right[1] in front; the restack has to bring
    // this order back.
    match(*game, right[0], 0, "z.mp3");
    match(*game, right[1], 1, "z.mp3");
    EXPECT_TRUE(onTop(*game, right[1]));
    tapUncovered(*right[0]);
    EXPECT_TRUE(onTop(*game, right[0])) << "the tapped card comes to the front";
    EXPECT_EQ(heard(), Strings{right[0]->sound()});
    EXPECT_FALSE(right[0]->isSelected()) << "a shelved card is never selected";
    // The second tap starts the two seconds anew. At the next check 3 s have passed since the
    // first tap but only 1.5 s since the second; 0.6 s later it is 2.1 s and the shelf has been
    // restacked.
    driver->advanceMs(1500);
    tapUncovered(*right[0]);
    driver->advanceMs(1500);
    EXPECT_TRUE(onTop(*game, right[0])) << "two seconds after the last tap, not the first";
    driver->advanceMs(600);
    EXPECT_TRUE(onTop(*game, right[1])) << "the shelf in the order of matching again";

    // This copy of the pointer keeps the stack alive, so it can still be asked after the game has
    // been left.
    auto stack = game->getStack();
    // right[1] is in front already, yet a tap on it sets a restack going as well.
    tapUncovered(*right[1]);
    ASSERT_TRUE(stack->restackPending());
    driver->tapBarButton(ButtonBarButtons::HOME);
    ASSERT_TRUE(driver->waitForMovie(home()));
    EXPECT_FALSE(stack->restackPending()) << "the restack is cancelled with the game";
    heard();
    driver->advanceMs(4000);
    EXPECT_EQ(heard(), Strings{});
    EXPECT_FALSE(isPlaying(PuzzleMatch::MUSIC));
}

}  // namespace
}  // namespace course_test
