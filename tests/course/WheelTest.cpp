// The wheel games of the Games section, played as a child plays them: hear the word, see the iguana's
// letter, tap the picture as it rides by.

#include <gtest/gtest.h>

#include <cmath>

#include "course/GameCourseTest.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/buttonbar/buttons/ButtonBarNaviButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"
#include "vu/tamble/containers/games/wheelgame/WheelGame.hpp"
#include "vu/tamble/utils/AnimatingMCManager.hpp"

namespace course_test {
namespace {

using vu::tamble::containers::games::wheelgame::Wheel;
using vu::tamble::containers::games::wheelgame::WheelGame;
using vu::tamble::containers::games::wheelgame::WheelLabel;

// Each test runs once per parameter, which is the path given to openGame. playGame takes a game
// from the start of its first round to the well-done picture, with labelShowing finding the
// picture to tap.
class WheelGames : public GameCourseTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Comparing two booleans lets one loop serve both searches: with right true it finds a label
    // showing the current picture, with false one showing another. Matched labels are passed over,
    // and null comes back when no label fits.
    std::shared_ptr<WheelLabel> labelShowing(const WheelGame& game, bool right) const {
        for (const auto& label : game.getWheel()->getLabels())
            if ((label->picture() == game.currentPicture()) == right && !label->isMatched()) return label;
        return nullptr;
    }
    // Plays the twelve rounds: the word and the iguana's letter, one wrong picture in the first round, then
    // the right one as it goes by; returns once the well-done picture is up.
    void playGame(WheelGame& game) {
        // Call this just as the first round starts, with the sound list cleared beforehand, since
        // the first check wants exactly one start of the word. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        const auto& wheel = game.getWheel();
        const auto& letter = game.getIguana()->getLetter();
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            auto picture = game.currentPicture();
            ASSERT_TRUE(picture);
            EXPECT_EQ(started(picture->audio()), 1) << "the word is heard as the round starts";
            driver->advanceMs(1600);
            EXPECT_EQ(letter->currentFrame(), picture->firstLetter()->value);
            EXPECT_TRUE(CourseDriver::isShown(*letter)) << "the hint letter has landed";
            EXPECT_NEAR(letter->y(), letter->restY(), 0.5);
            EXPECT_TRUE(game.getDog()->clip()->isPlaying()) << "the dog juggles while the round is open";
            const int turned = wheel->turnedFrames();
            driver->advanceTicks(2);
            EXPECT_EQ(wheel->turnedFrames(), turned + 2) << "the wheel turns";
            if (round == 0) {
                driver->clearSounds();
                driver->tap(*labelShowing(game, false));
                driver->advanceMs(100);
                EXPECT_EQ(driver->soundsStarted(), std::vector<std::string>{"wrong.mp3"});
                EXPECT_EQ(game.currentPicture(), picture);
            }
            auto right = labelShowing(game, true);
            ASSERT_TRUE(right);
            // This clearing also serves the next round, whose word starts after this point and is
            // counted at the top of the loop.
            driver->clearSounds();
            // Counted from 0, round 8 is the ninth find: slow before its tap and fast after it.
            // Round 7 is slow both times, round 9 fast both times.
            EXPECT_DOUBLE_EQ(wheel->speed(), round <= 8 ? Wheel::SLOW : Wheel::FAST);
            driver->tap(*right);
            driver->advanceTicks(1);
            EXPECT_DOUBLE_EQ(wheel->speed(), round < 8 ? Wheel::SLOW : Wheel::FAST)
                << "the ninth find and those after it turn the wheel faster";
            EXPECT_TRUE(isPlaying("successAnimation.mp3"));
            // Read after the tick that follows the tap, so the second reading has to be equal and
            // not merely close.
            const int stoppedAt = wheel->turnedFrames();
            driver->advanceMs(1000);
            EXPECT_EQ(wheel->turnedFrames(), stoppedAt) << "the wheel rests after a find";
            EXPECT_FALSE(game.getSoundButton()->isActivated());
            EXPECT_FALSE(game.getDog()->clip()->isPlaying()) << "the dog rests after a find";
            driver->advanceMs(950);  // 1.95 s after the tap: shrinking away
            EXPECT_TRUE(right->isMatched());
            EXPECT_LT(right->scaleX(), 1);
            EXPECT_EQ(game.round(), round) << "the next round starts 2 s after the find";
            // Carries the clock past the 2 s mark, so the loop comes round just after the next
            // word has started or, after round 11, ends with the well-done picture up.
            driver->advanceMs(100);
        }
    }
};

TEST_P(WheelGames, TwelvePicturesFoundThenAgain) {
    auto game = openGame<WheelGame>(GetParam());
    ASSERT_TRUE(game);
    const auto& wheel = game->getWheel();
    ASSERT_EQ(wheel->getLabels().size(), 12u);
    EXPECT_NEAR(wheel->scaleX(), wheel->scaleY(), 0.005) << "the wheel is round on the page";
    EXPECT_EQ(game->getSoundButton()->currentFrame(), 2);
    EXPECT_EQ(game->getInfoButton()->textField()->text(), "Listen, look and tap on the correct picture.");
    EXPECT_EQ(wheel->turnedFrames(), 0) << "still under the panel";
    // The replay button already answers: the first word of the list as dealt.
    driver->clearSounds();
    driver->tap(*game->getSoundButton());
    driver->advanceMs(100);
    EXPECT_EQ(driver->soundsStarted(), std::vector<std::string>{game->currentPicture()->audio()});

    // The replay tap has already said the first word; without this, playGame would count two
    // starts of it in round 0.
    driver->clearSounds();
    closePanel(*game);
    EXPECT_TRUE(isPlaying("musicPuzzleGame.mp3"));
    playGame(*game);
    EXPECT_EQ(game->children().back(), game->getWellDone());
    EXPECT_TRUE(isPlaying("cheer.mp3"));

    driver->clearSounds();
    driver->tap(*game->getWellDone());
    driver->advanceMs(700);
    // The first game ended on a fast wheel with its pictures shrunk, and the same game object is
    // played again, so both have to be put back.
    EXPECT_DOUBLE_EQ(wheel->speed(), Wheel::SLOW);
    for (const auto& label : wheel->getLabels()) {
        EXPECT_FALSE(label->isMatched());
        EXPECT_DOUBLE_EQ(label->scaleX(), 1) << "every picture back at full size";
    }
    playGame(*game);
    EXPECT_EQ(game->children().back(), game->getWellDone());
    EXPECT_EQ(started("musicPuzzleGame.mp3"), 0) << "the music goes on through a new game";
    EXPECT_TRUE(isPlaying("musicPuzzleGame.mp3"));
}

TEST_P(WheelGames, LeavingMidRoundStopsTheMusicAndEveryTimer) {
    auto game = openGame<WheelGame>(GetParam());
    ASSERT_TRUE(game);
    closePanel(*game);
    driver->tap(*labelShowing(*game, true));
    // Half a second after a find the next round is still 1.5 s off, so the game is left with that
    // start pending. The 5 s at the end are long enough to show it.
    driver->advanceMs(500);
    driver->tapBarButton(orvo::vellix::consts::ButtonBarButtons::HOME);
    ASSERT_TRUE(driver->waitForMovie(home()));
    driver->settle(200);
    EXPECT_TRUE(playing().empty());
    // A static flag outlives the game: left set, it would reach whatever runs next in this
    // process.
    EXPECT_FALSE(vu::tamble::utils::AnimatingMCManager::allowSimultaneousAnimations);
    driver->clearSounds();
    driver->advanceMs(5000);
    EXPECT_TRUE(driver->soundsStarted().empty()) << "no next round after leaving";
}

// Home tapped while the bar still goes down from the sub-menu: the game's stop of every tween as it goes
// takes the bar's move with it, and the home menu finds the bar back in its place.
TEST_P(WheelGames, LeavingAsTheSubMenuGoesDownLeavesTheBarInItsPlace) {
    auto game = openGame<WheelGame>(GetParam());
    ASSERT_TRUE(game);
    closePanel(*game);
    auto bar = std::dynamic_pointer_cast<vu::tamble::display::buttonbar::TambleButtonBar>(driver->bar());
    ASSERT_TRUE(bar);
    driver->tap(*bar->getSubMenuButton());
    driver->settle(600);
    ASSERT_TRUE(bar->isSubMenuVisible());
    driver->tap(*bar->getSubMenuButton());
    // Two ticks are too few for the bar to arrive, so Home is tapped in mid-move.
    driver->advanceTicks(2);
    driver->tapBarButton(orvo::vellix::consts::ButtonBarButtons::HOME);
    ASSERT_TRUE(driver->waitForMovie(home()));
    driver->settle(1000);
    EXPECT_FALSE(bar->isSubMenuVisible());
    EXPECT_DOUBLE_EQ(bar->y(), vu::tamble::display::buttonbar::TambleButtonBar::Y_DEFAULT);
    EXPECT_TRUE(playing().empty());
}

// Two paths make two runs of each test. GoogleTest names may hold only letters, digits and
// underscores, so the path itself cannot serve as one.
INSTANTIATE_TEST_SUITE_P(Games, WheelGames, ::testing::Values("{Games}/Unit 4", "{Games}/Unit 8"),
                         [](const auto& info) {
                             // The path "{Games}/Unit 8" contains an 8 and gives Unit8; the other
                             // has none and gives Unit4. Names must differ, so a further path
                             // needs a branch of its own.
                             return std::string(info.param).find('8') != std::string::npos ? std::string("Unit8")
                                                                                          : std::string("Unit4");
                         });

}  // namespace
}  // namespace course_test
