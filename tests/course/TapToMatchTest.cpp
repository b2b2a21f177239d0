/*
 * Plays one tap-to-match exercise through the test driver: an answer is tapped to select it, a
 * slot to place it, and then selection, glow, copies, sounds and tick button are checked. The tap
 * helpers count answers and slots from 1 and let one tick pass, so an expectation can follow a tap
 * directly. Sounds are checked with listen() and then heard(); a heard() whose result is dropped
 * empties the list for the next check.
 */
#include <gtest/gtest.h>

#include "course/ExerciseTest.hpp"
#include "vu/tamble/containers/exercises/tap/TapTap.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::exercises::tap::TapAnswer;
using vu::tamble::containers::exercises::tap::TapSlot;
using vu::tamble::containers::exercises::tap::TapTap;

// Unit 7: answers r s t s t r, slots star robot tent star robot tent (ids 2 1 3 4 6 5).
class TapToMatch : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        exercise = openExercise<TapTap>(7);
        ASSERT_TRUE(exercise);
        // A failed ASSERT here keeps the test body from running, so the tests can use the numbers
        // 1 to 6 as they are.
        ASSERT_EQ(exercise->getAnswers().size(), 6u);
        ASSERT_EQ(exercise->slots().size(), 6u);
    }
    // answer(4) is element 3, the second s. Zero would wrap round to a huge index, which at()
    // refuses by throwing.
    std::shared_ptr<TapAnswer> answer(size_t k) const { return exercise->getAnswers().at(k - 1); }
    std::shared_ptr<TapSlot> slot(size_t i) const { return exercise->slots().at(i - 1); }
    void tapAnswer(size_t k) {
        driver->tap(*answer(k));
        driver->advanceTicks(1);
    }
    void tapSlot(size_t i) {
        driver->tap(*slot(i));
        driver->advanceTicks(1);
    }
    // Copies on show inside the exercise, other than the answers' own pictures.
    size_t copiesShown() const {
        // Counts by exclusion: a TimelineClip that is no TapAnswer, no TapSlot and not the
        // solution button. Another kind of clip put straight into the exercise would be counted as
        // a copy too.
        size_t n = 0;
        for (const auto& child : exercise->children())
            if (auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(child);
                clip && !std::dynamic_pointer_cast<TapAnswer>(clip) &&
                !std::dynamic_pointer_cast<TapSlot>(clip) &&
                clip != std::dynamic_pointer_cast<platform::TimelineClip>(exercise->getSolutionButton()))
                ++n;
        return n;
    }
    bool glowing(size_t k) const { return !answer(k)->content()->filters().empty(); }

    std::shared_ptr<TapTap> exercise;
};

TEST_F(TapToMatch, ATappedAnswerLightsUpAndSpeaksASecondTapPutsItOut) {
    tapAnswer(1);
    EXPECT_TRUE(answer(1)->isSelected());
    EXPECT_TRUE(glowing(1));
    tapAnswer(2);
    EXPECT_FALSE(answer(1)->isSelected()) << "selecting another moves the selection";
    EXPECT_TRUE(answer(2)->isSelected());
    tapAnswer(2);
    EXPECT_FALSE(answer(2)->isSelected());
    EXPECT_EQ(exercise->getActiveAnswer(), nullptr);
    listen();
    EXPECT_EQ(heard(), (Strings{"r.mp3", "s.mp3"})) << "deselecting says nothing";
    tapSlot(1);
    listen();
    EXPECT_TRUE(heard().empty()) << "a slot with no answer selected does nothing";
}

TEST_F(TapToMatch, ARightSlotTakesAGlidingCopyAndAWrongOneSaysWrong) {
    // Slots 1 and 4 both show a star and answers 2 and 4 are both s, yet the ids decide: slot 1
    // has id 2 and slot 4 has id 4.
    tapAnswer(4);  // s
    tapSlot(1);    // star, but only answer 2 fits it
    EXPECT_TRUE(answer(4)->isSelected());
    EXPECT_FALSE(slot(1)->isSolved());
    listen();
    EXPECT_EQ(heard(), (Strings{"s.mp3", "wrong.mp3"}));

    tapSlot(4);
    EXPECT_TRUE(slot(4)->isSolved()) << "judged as the glide starts";
    EXPECT_TRUE(answer(4)->isDisabled());
    EXPECT_FALSE(answer(4)->isActivated());
    const auto copy = slot(4)->heldCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), exercise);
    // One tick into the glide the copy is still on its way; 450 ms later it must lie exactly on
    // the slot.
    EXPECT_NE(copy->x(), slot(4)->x());
    driver->advanceMs(450);
    EXPECT_DOUBLE_EQ(copy->x(), slot(4)->x());
    EXPECT_DOUBLE_EQ(copy->y(), slot(4)->y());
    listen();
    EXPECT_EQ(heard(), (Strings{"sStar.mp3", "correct.mp3"}));
}

TEST_F(TapToMatch, ABoundSlotIgnoresTaps) {
    tapAnswer(1);
    tapSlot(2);  // robot takes r
    listen();
    // Drops the sounds of the first match, so that the later list can hold nothing but the second
    // r.
    heard();
    tapAnswer(6);  // the other r
    tapSlot(2);
    listen();
    EXPECT_EQ(heard(), Strings{"r.mp3"}) << "no second copy, no wrong sound";
    EXPECT_TRUE(answer(6)->isSelected());
    EXPECT_EQ(copiesShown(), 1u);
    tapSlot(5);
    EXPECT_EQ(copiesShown(), 2u);
}

TEST_F(TapToMatch, TheLastMatchTurnsTheTickDownAndAPressClearsEverything) {
    // Pairs of answer and slot, following the ids: slot 5 has id 6 and slot 6 has id 5, so the
    // last two pairs cross.
    const std::pair<size_t, size_t> matches[] = {{1, 2}, {2, 1}, {3, 3}, {4, 4}, {5, 6}, {6, 5}};
    for (const auto& [a, s] : matches) {
        // Looked at before each match, with 0 to 5 slots filled, so the tick has to stay up until
        // the sixth.
        EXPECT_EQ(tickState(*exercise), ButtonState::UP);
        tapAnswer(a);
        tapSlot(s);
    }
    EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
    EXPECT_EQ(copiesShown(), 6u);
    listen();
    EXPECT_EQ(heard().back(), "correct.mp3");

    tapTick(*exercise);
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    EXPECT_EQ(copiesShown(), 0u);
    for (size_t k = 1; k <= 6; ++k) EXPECT_FALSE(answer(k)->isDisabled()) << k;
    for (size_t i = 1; i <= 6; ++i) EXPECT_FALSE(slot(i)->isSolved()) << i;
}

TEST_F(TapToMatch, TheSolutionFillsTheEmptySlotsSilentlyAndKeepsTheChildsCopy) {
    tapAnswer(3);
    tapSlot(3);
    const auto placed = slot(3)->heldCopy();
    listen();
    heard();
    tapTick(*exercise);
    EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
    for (size_t i = 1; i <= 6; ++i) EXPECT_TRUE(slot(i)->isSolved()) << i;
    // The same object as before: the solution must not put a new copy in its place.
    EXPECT_EQ(slot(3)->heldCopy(), placed);
    EXPECT_EQ(copiesShown(), 6u);
    listen();
    EXPECT_TRUE(heard().empty());

    tapTick(*exercise);
    EXPECT_EQ(copiesShown(), 0u);
    tapAnswer(3);
    EXPECT_TRUE(answer(3)->isSelected()) << "every answer is back";
}

TEST_F(TapToMatch, ARefreshDuringAGlideTakesTheCopyOffAtOnce) {
    tapAnswer(2);
    tapSlot(1);
    driver->advanceMs(100);
    ASSERT_EQ(copiesShown(), 1u);
    heard();
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(1);
    EXPECT_EQ(copiesShown(), 0u);
    EXPECT_FALSE(slot(1)->isSolved());
    EXPECT_FALSE(answer(2)->isDisabled());
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    listen();
    EXPECT_TRUE(heard().empty()) << "the slot's sound and its correct were cut";
}

}  // namespace
}  // namespace course_test
