/*
 * Drives multiple-choice exercises by tapping choices and reads back marks, glows, locks, the
 * tick's state and the sounds played. Each test calls open first, since it fills the exercise
 * pointer that the other helpers go through. Sounds are checked with listen, which lets them play,
 * and then heard, which gives the names gathered since its last call. ListeningChoice adds units
 * whose page audio must be started before the exercise can be used.
 */
#include <gtest/gtest.h>

#include "course/ExerciseTest.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceExercise.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::exercises::multiplechoice::MChoice;
using vu::tamble::containers::exercises::multiplechoice::MChoiceExercise;
using vu::tamble::containers::exercises::multiplechoice::MChoiceSentence;

class MultipleChoice : public ExerciseTest {
protected:
    // Reports failure as a bool, so that a test can stop at its ASSERT_TRUE before anything uses a
    // null exercise.
    bool open(int unit) {
        exercise = openExercise<MChoiceExercise>(unit);
        return exercise != nullptr;
    }
    // Counts from 0, unlike choice and pick: row(0) holds the choices reached as choice(1, k).
    std::shared_ptr<MChoiceSentence> row(size_t r) const { return exercise->rows().at(r); }
    // Choice k (from 1) of row r (from 1).
    std::shared_ptr<MChoice> choice(size_t r, size_t k) const { return row(r - 1)->getChoices().at(k - 1); }
    // The mark is read from the content's frame alone, so glow and lock need checks of their own.
    static bool marked(const MChoice& c) { return c.content()->currentFrame() == 2; }
    // The single tick lets the exercise answer the tap while a glow or sound it starts is still
    // running.
    void pick(size_t r, size_t k) {
        driver->tap(*choice(r, k));
        driver->advanceTicks(1);
    }
    // Which choices of each row are marked, as their numbers.
    std::vector<std::vector<int>> marks() const {
        // A row without marks still adds an empty list, so the outer index stays the row's index.
        std::vector<std::vector<int>> out;
        for (const auto& r : exercise->rows()) {
            out.emplace_back();
            const auto& cs = r->getChoices();
            for (size_t k = 0; k < cs.size(); ++k)
                if (marked(*cs[k])) out.back().push_back(static_cast<int>(k + 1));
        }
        return out;
    }
    // One marked, glowing or locked choice in any row is enough to make this false.
    bool allPlainAndPickable() const {
        for (const auto& r : exercise->rows())
            for (const auto& c : r->getChoices())
                if (marked(*c) || c->isGlowing() || !c->isActivated()) return false;
        return true;
    }

    std::shared_ptr<MChoiceExercise> exercise;
};

TEST_F(MultipleChoice, ARightPickIsMarkedGlowsGreenLocksAndSaysItsWordThenCorrect) {
    ASSERT_TRUE(open(1));
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    pick(1, 5);
    EXPECT_TRUE(marked(*choice(1, 5)));
    EXPECT_TRUE(choice(1, 5)->isGlowing());
    EXPECT_FALSE(choice(1, 5)->isActivated());
    listen();
    EXPECT_EQ(heard(), (Strings{"nNet.mp3", "correct.mp3"}))
        << "the second right choice has the second sound";
    EXPECT_FALSE(choice(1, 5)->isGlowing());
    EXPECT_TRUE(marked(*choice(1, 5)));
    EXPECT_EQ(tickState(*exercise), ButtonState::UP) << "one right pick of three solves nothing";
}

TEST_F(MultipleChoice, AWrongPickGlowsRedFromTheEarliestPickAndStaysPickable) {
    ASSERT_TRUE(open(1));
    // Taken before the first pick, because the glow's end is measured from there.
    const double start = driver->nowMs();
    pick(1, 1);
    EXPECT_FALSE(marked(*choice(1, 1)));
    EXPECT_TRUE(choice(1, 1)->isGlowing());
    driver->advanceMs(1000);
    pick(1, 1);  // again, while the first glow still runs
    // Subtracting the time already spent allows for the ticks inside pick. If 1080 ms have passed,
    // this waits 370 and stops at 1450, just before the end; the next 100 ms lead to 1550, just
    // after it. A glow restarted by the second pick would still be running then.
    driver->advanceMs(1500 - (driver->nowMs() - start) - 50);
    EXPECT_TRUE(choice(1, 1)->isGlowing());
    driver->advanceMs(100);
    EXPECT_FALSE(choice(1, 1)->isGlowing()) << "the glow ends 1.5 s after the earliest pick";
    EXPECT_TRUE(choice(1, 1)->isActivated());
    listen();
    EXPECT_EQ(heard(), (Strings{"wrong.mp3", "wrong.mp3"}));

    // A pick takes the glow off the row's other choices at once.
    pick(1, 2);
    ASSERT_TRUE(choice(1, 2)->isGlowing());
    pick(1, 3);
    EXPECT_FALSE(choice(1, 2)->isGlowing());
    EXPECT_TRUE(choice(1, 3)->isGlowing());
}

TEST_F(MultipleChoice, TheLastRightPickTurnsTheTickDownWithItsOwnSounds) {
    ASSERT_TRUE(open(1));
    pick(1, 8);
    pick(1, 3);  // cuts "nNest.mp3" short: its "correct.mp3" never comes
    listen();
    // A sound belongs to the choice and not to the order of picking: choice 8 comes first here and
    // says its own word, and choice 5 says "nNet.mp3" whether picked first or last.
    EXPECT_EQ(heard(), (Strings{"nNest.mp3", "nNut.mp3", "correct.mp3"}));
    pick(1, 5);
    EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
    EXPECT_TRUE(row(0)->isSolved());
    EXPECT_FALSE(choice(1, 1)->isActivated()) << "a solved row locks its wrong choices too";
    listen();
    EXPECT_EQ(heard(), (Strings{"nNet.mp3", "correct.mp3"}));

    // A press on the tick of the solved exercise takes it back to its start.
    tapTick(*exercise);
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    EXPECT_TRUE(allPlainAndPickable());
    EXPECT_FALSE(row(0)->isSolved());
}

TEST_F(MultipleChoice, TheCompletionSoundReplacesTheLastPicksFeedback) {
    ASSERT_TRUE(open(5));
    ASSERT_EQ(row(0)->getChoices().size(), 13u);
    for (size_t k = 1; k <= 12; ++k) {
        pick(1, k);
        listen(800);
        EXPECT_EQ(heard(), Strings{"correct.mp3"}) << "pick " << k;
    }
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    // The pick that solves the exercise is heard as "r.mp3" and one "correct.mp3", where the
    // twelve before it gave "correct.mp3" alone.
    pick(1, 13);
    EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
    listen();
    EXPECT_EQ(heard(), (Strings{"r.mp3", "correct.mp3"}));
}

TEST_F(MultipleChoice, ARefreshWhileTheCompletionSoundPlaysDropsItsCorrect) {
    ASSERT_TRUE(open(5));
    for (size_t k = 1; k <= 13; ++k) pick(1, k);
    driver->advanceMs(200);
    ASSERT_TRUE(playing("r.mp3"));
    // Throws away the names gathered so far, so the empty list expected below proves that nothing
    // new started after the refresh.
    heard();
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    listen();
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    EXPECT_TRUE(allPlainAndPickable());
}

TEST_F(MultipleChoice, RowsGetTheirSoundsInTheirOwnOrder) {
    ASSERT_TRUE(open(3));
    ASSERT_EQ(exercise->rows().size(), 3u);
    // The same choice number has a different sound in each row: choice 2 says "pPanda.mp3" in row
    // 1, "pParrot.mp3" in row 2 and "pPen.mp3" in row 3.
    struct Pick {
        size_t row, choice;
        const char* sound;
    } picks[] = {{1, 1, "pParrot.mp3"}, {2, 2, "pParrot.mp3"}, {2, 1, "pPen.mp3"},
                 {3, 2, "pPen.mp3"},    {3, 3, "pPanda.mp3"},  {1, 2, "pPanda.mp3"}};
    for (const auto& p : picks) {
        pick(p.row, p.choice);
        listen();
        EXPECT_EQ(heard(), (Strings{p.sound, "correct.mp3"})) << "row " << p.row << " choice " << p.choice;
    }
    EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
}

TEST_F(MultipleChoice, TheSolutionMarksExactlyTheRightChoicesAndHidingItClearsEverything) {
    ASSERT_TRUE(open(4));
    ASSERT_EQ(exercise->rows().size(), 6u);
    pick(1, 2);
    pick(2, 1);  // wrong, glowing
    // The tick is still up here, so pressing it shows the solution; the second press, with the
    // tick down, clears it.
    tapTick(*exercise);
    EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
    // The full lists also show that the wrong pick in row 2 left no mark, and that choice 2 of row
    // 1, already picked, stays marked beside 6.
    EXPECT_EQ(marks(), (std::vector<std::vector<int>>{{2, 6}, {3, 5}, {3, 5}, {2, 5}, {1, 6}, {3, 6}}));
    EXPECT_FALSE(choice(3, 1)->isActivated());
    EXPECT_FALSE(playing("correct.mp3") || playing("wrong.mp3")) << "the tick stops every sound";
    listen();
    heard();

    tapTick(*exercise);
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    EXPECT_TRUE(allPlainAndPickable());
    // Judged from scratch: one row's two right picks solve that row only.
    pick(1, 2);
    pick(1, 6);
    EXPECT_TRUE(row(0)->isSolved());
    EXPECT_FALSE(row(1)->isSolved());
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
}

TEST_F(MultipleChoice, ARefreshInTheMiddleLeavesEveryChoicePlainAndPickable) {
    ASSERT_TRUE(open(4));
    pick(1, 2);
    pick(1, 6);
    pick(2, 1);
    // Drops the sounds of the three picks above, so the last check sees only what follows the
    // refresh.
    heard();
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(2);
    EXPECT_TRUE(allPlainAndPickable());
    EXPECT_FALSE(row(0)->isSolved());
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    // This choice was locked by its first right pick, so hearing its word again shows that the
    // refresh truly released it.
    pick(1, 2);
    listen();
    EXPECT_EQ(heard(), (Strings{"qQuestion.mp3", "correct.mp3"}));
}

// Units 8 and 11: hidden until the page audio starts, then silent picks that never stop the page audio.
class ListeningChoice : public MultipleChoice {
protected:
    // Returns void because gtest's fatal assertions can only be used in functions that return
    // nothing.
    void startPageAudio() {
        ASSERT_NO_FATAL_FAILURE(pressPagePlay());
    }
};

TEST_F(ListeningChoice, TheExerciseStaysHiddenUntilThePageAudioStartsAndPicksAreSilent) {
    ASSERT_TRUE(open(8));
    ASSERT_EQ(exercise->rows().size(), 4u);
    EXPECT_FALSE(CourseDriver::isShown(*exercise));
    EXPECT_FALSE(CourseDriver::isShown(*exercise->getSolutionButton()));
    driver->tap(*choice(1, 1));  // where it stands, hidden: nothing happens
    driver->advanceTicks(2);
    EXPECT_FALSE(marked(*choice(1, 1)));

    startPageAudio();
    EXPECT_TRUE(CourseDriver::isShown(*exercise));
    ASSERT_TRUE(playing("audio.mp3"));
    // Removes the start of the page audio from the list. Any name found at the end of the picks
    // would then be a feedback sound or a second start of "audio.mp3".
    heard();
    pick(4, 1);
    EXPECT_TRUE(choice(4, 1)->isGlowing()) << "row 4 wants its fourth choice";
    // Each row has one right choice here, so these four picks solve the exercise in spite of the
    // wrong one before them.
    pick(1, 1);
    pick(2, 3);
    pick(3, 2);
    pick(4, 4);
    EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
    tapTick(*exercise);  // clearing it stops every sound but the page audio
    driver->settle(500);
    EXPECT_TRUE(playing("audio.mp3"));
    EXPECT_TRUE(heard().empty()) << "no feedback sound, and the page audio was never restarted";

    // Stopping the audio and refreshing leave the exercise shown.
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->settle();
    EXPECT_FALSE(playing("audio.mp3"));
    EXPECT_TRUE(CourseDriver::isShown(*exercise));
}

TEST_F(ListeningChoice, UnitElevenWantsTheSecondChoiceInRowsOneThreeAndEight) {
    ASSERT_TRUE(open(11));
    ASSERT_EQ(exercise->rows().size(), 9u);
    startPageAudio();
    // The right choice of each row, from 1. As the values are only 1 and 2, 3 minus the value is
    // the other choice: 2 gives 1, and 1 gives 2. Every row thus gets a wrong pick first, which
    // must neither solve it nor block the right one.
    const int right[] = {2, 1, 2, 1, 1, 1, 1, 2, 1};
    for (size_t r = 1; r <= 9; ++r) {
        pick(r, 3 - right[r - 1]);
        EXPECT_FALSE(row(r - 1)->isSolved()) << "row " << r;
        pick(r, right[r - 1]);
        EXPECT_TRUE(row(r - 1)->isSolved()) << "row " << r;
    }
    EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
    // Eighteen picks, nine wrong and nine right, have left the page audio running.
    EXPECT_TRUE(playing("audio.mp3"));
}

}  // namespace
}  // namespace course_test
