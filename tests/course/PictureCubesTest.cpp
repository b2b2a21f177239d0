// The picture cubes of Unit 3, played through the course: opened from the Games menu with a blank letter
// sign, the panel tapped away, every round's two right cubes put on the two stands (after a wrong stand tap
// and a change of mind), the closing letter and words, and a second game in the same round order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "course/GamesMenuTest.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "platform/display/TextField.hpp"
#include "vu/tamble/containers/games/picturecubesgame/PictureCubesGame.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::games::picturecubesgame::PictureCube;
using vu::tamble::containers::games::picturecubesgame::PictureCubesGame;
using Strings = std::vector<std::string>;
using CubePtr = std::shared_ptr<PictureCube>;

// Plays the cubes game round by round. heard() empties the list it returns, so an expectation
// states exactly which sounds came since the call before it.
class PictureCubes : public GamesMenuTest {
protected:
    std::shared_ptr<PictureCubesGame> openFromMenu() {
        return openFromGamesMenu<PictureCubesGame>("{Games}/Unit 3");
    }
    // Plays every round; with `wrongFirst`, the first round begins with a wrong cube tried on a stand and a
    // change of mind. Each round's letter and right pictures, in the order played.
    Strings playGame(PictureCubesGame& game, bool wrongFirst) {
        Strings order;
        for (size_t r = 0; r < game.rounds().size(); ++r) {
            SCOPED_TRACE("round " + std::to_string(r + 1));
            const auto& round = game.rounds()[r];
            const std::string letter = round.letter->audio();
            EXPECT_EQ(heard(), Strings{letter}) << "the letter as the cubes drop in";
            EXPECT_EQ(game.getIndicator()->currentFrame(), round.letter->value);
            Strings pair;
            for (const auto& p : round.correctPair) pair.push_back(p->name());
            // Sorting the two names makes the text independent of which picture of the pair comes
            // first. Two games then compare equal when their rounds bring the same letters and
            // pictures in the same order.
            std::sort(pair.begin(), pair.end());
            order.push_back(round.letter->name() + ": " + pair[0] + " " + pair[1]);
            std::vector<CubePtr> right, wrong;
            // The round itself tells right cubes from wrong ones. The right ones keep their order
            // from getCubes(), which decides below which cube goes to which stand.
            for (const auto& cube : game.getCubes()) (round.isCorrect(cube->picture()) ? right : wrong).push_back(cube);
            EXPECT_EQ(right.size(), 2u);
            const auto& bases = game.getBases();
            if (wrongFirst && r == 0) {
                driver->tap(*bases[0]);
                EXPECT_EQ(heard(), Strings{}) << "a stand alone does nothing";
                driver->advanceMs(100);
                driver->tap(*wrong[0]);  // still dropping in
                EXPECT_TRUE(wrong[0]->isSelected());
                EXPECT_EQ(heard(), Strings{wrong[0]->picture()->audio()});
                // This tap follows the selection at once and falls into the lock, so not even the
                // wrong sound comes. After 1050 ms the same tap is judged.
                driver->tap(*bases[0]);
                EXPECT_EQ(heard(), Strings{}) << "every selection locks the taps for a second";
                driver->advanceMs(1050);
                driver->tap(*bases[0]);
                EXPECT_EQ(heard(), Strings{"wrong.mp3"});
                EXPECT_TRUE(wrong[0]->isSelected()) << "a wrong stand keeps the cube selected";
                driver->tap(*right[0]);
                EXPECT_FALSE(wrong[0]->isSelected()) << "another cube takes over the selection";
                // Selecting right[0] has set the lock anew; it must run out before the next tap
                // can let the cube go.
                driver->advanceMs(1050);
                driver->tap(*right[0]);
                EXPECT_FALSE(right[0]->isSelected());
                EXPECT_TRUE(right[0]->isActivated()) << "letting go locks nothing";
                // Takes away what the taps on right[0] made heard, since the loop below expects
                // its word alone when it is selected again.
                heard();
            }
            driver->advanceMs(1000);
            for (size_t k = 0; k < 2; ++k) {
                // Cube k goes to stand k. Its word comes with the selection, the lock is waited
                // out, and the tap on the stand sends the cube there; 450 ms later it has arrived
                // and only the success sound has been added.
                driver->tap(*right[k]);
                EXPECT_EQ(heard(), Strings{right[k]->picture()->audio()});
                driver->advanceMs(1050);
                driver->tap(*bases[k]);
                EXPECT_FALSE(right[k]->isActivated() || bases[k]->isActivated()) << "placed and filled";
                driver->advanceMs(450);
                EXPECT_NEAR(right[k]->x(), bases[k]->x(), 0.5);
                EXPECT_NEAR(right[k]->y(), bases[k]->y(), 0.5);
                EXPECT_EQ(heard(), Strings{"successAnimation.mp3"}) << "the letter sign bursts";
            }
            EXPECT_TRUE(std::none_of(game.getCubes().begin(), game.getCubes().end(),
                                     [](const auto& c) { return c->isActivated(); }));
            // The letter, then the words in the order placed, then the next round.
            Strings closing;
            // Looking takes the sounds away, so they are gathered from poll to poll. Stopping at
            // three leaves the next round's letter, the fourth sound, for the first check of that
            // round.
            driver->waitFor([&] {
                for (const auto& s : heard()) closing.push_back(s);
                return closing.size() >= 3;
            }, 8000);
            EXPECT_EQ(closing, (Strings{letter, right[0]->picture()->audio(), right[1]->picture()->audio()}));
            // roundNo() counts from 0, so the first round is over once it gives 1. After the last
            // round the well-done picture ends the wait instead.
            driver->waitFor([&] { return game.roundNo() > r || game.getWellDone()->parent(); }, 8000);
            driver->advanceTicks(1);
        }
        return order;
    }
};

TEST_F(PictureCubes, TheNodeIsPlayedToItsWellDoneScreenWithOneWrongMoveThenAgainInTheSameOrder) {
    startAtHome();
    auto game = openFromMenu();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->getInfoButton()->textField()->text(), PictureCubesGame::INFO);
    ASSERT_EQ(game->getCubes().size(), 4u);
    ASSERT_EQ(game->getBases().size(), 2u);
    EXPECT_EQ(game->getBases()[1]->currentFrame(), 2) << "the second stand has its own look";
    const auto& indicator = game->getIndicator();
    // The sign's last frame is its blank one; a round sets the frame to the value of its letter.
    EXPECT_EQ(indicator->currentFrame(), indicator->totalFrames()) << "no letter before the first round";
    EXPECT_EQ(game->getChildIndex(indicator), 0) << "the sign behind everything";
    // The cubes exist from the start but stay invisible until a round drops them in.
    for (const auto& cube : game->getCubes()) EXPECT_EQ(cube->alpha(), 0);
    driver->settle(1700);
    driver->tap(*game->getInfoButton());
    ASSERT_TRUE(driver->waitFor([&] { return !game->getInfoButton(); }, 1000));
    driver->advanceTicks(1);
    // No heard() may stand between closing the panel and playGame, whose first check expects the
    // first round's letter. The same holds after the tap on the well-done picture.
    EXPECT_TRUE(isPlaying(PictureCubesGame::MUSIC));

    Strings first = playGame(*game, true);
    ASSERT_TRUE(game->getWellDone()->parent());
    EXPECT_EQ(heard(), Strings{"cheer.mp3"});
    driver->tap(*game->getWellDone());
    driver->advanceTicks(1);
    EXPECT_FALSE(game->getWellDone()->parent());
    EXPECT_TRUE(isPlaying(PictureCubesGame::MUSIC));
    // The returned texts hold letter and pair round by round, so one comparison covers the
    // pictures and the order of the rounds.
    EXPECT_EQ(playGame(*game, false), first) << "the rounds in the order drawn at the start";
    ASSERT_TRUE(game->getWellDone()->parent());
}

TEST_F(PictureCubes, LeavingWhileTheClosingWordsPlayStopsTheGame) {
    startAtHome();
    auto game = openFromMenu();
    ASSERT_TRUE(game);
    driver->settle(1700);
    driver->tap(*game->getInfoButton());
    // Leaves time for the panel to go and the first round to begin.
    driver->advanceMs(1800);
    const auto& round = game->rounds()[0];
    size_t k = 0;
    // k moves on only for a right cube, so the first goes to stand 0 and the second to stand 1. A
    // round has two right cubes, which keeps k within the two stands.
    for (const auto& cube : game->getCubes())
        if (round.isCorrect(cube->picture())) {
            driver->tap(*cube);
            driver->advanceMs(1050);
            driver->tap(*game->getBases()[k++]);
        }
    driver->advanceMs(1800);
    driver->tapBarButton(ButtonBarButtons::HOME);
    ASSERT_TRUE(driver->waitForMovie(home()));
    heard();
    // Gives the closing sounds that were still due six seconds to come; the empty list shows that
    // they ended with the page.
    driver->advanceMs(6000);
    EXPECT_EQ(heard(), Strings{});
    EXPECT_FALSE(isPlaying(PictureCubesGame::MUSIC));
}

}  // namespace
}  // namespace course_test
