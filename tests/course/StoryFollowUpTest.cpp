#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/ExerciseTest.hpp"
#include "vu/tamble/containers/exercises/color/ColorButton.hpp"
#include "vu/tamble/containers/exercises/color/ColorExercise.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithSolution.hpp"
#include "vu/tamble/containers/exercises/tap/TapAnswer.hpp"
#include "vu/tamble/containers/exercises/tap/TapSlot.hpp"
#include "vu/tamble/containers/exercises/tap/TapTap.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::containers::exercises::TambleExercise;
using vu::tamble::containers::exercises::color::ColorableObject;
using vu::tamble::containers::exercises::color::ColorButton;
using vu::tamble::containers::exercises::color::ColorExercise;
using vu::tamble::containers::exercises::color::ColorExerciseWithSolution;
using vu::tamble::containers::exercises::tap::TapTap;

// The follow-up activity of each story: a colouring exercise and, on the second and third, a
// tap-to-match exercise beside it, each with its own tick.
class StoryFollowUp : public ExerciseTest {
protected:
    void openPage(int s) {
        startAtHome();
        ASSERT_TRUE(driver->open(movie("{Storytime}/Storytime " + std::to_string(s) + "/Activity 2")));
        driver->settle();
        auto colourings = driver->findAll<ColorExercise>();
        ASSERT_EQ(colourings.size(), 1u);
        colouring = colourings.front();
        auto taps = driver->findAll<TapTap>();
        ASSERT_EQ(taps.size(), s == 1 ? 0u : 1u);
        if (!taps.empty()) tap = taps.front();
        driver->clearSounds();
    }
    void tapOn(const platform::DisplayObject& object) {
        driver->tap(object);
        driver->advanceTicks(2);
    }
    ColorableObject& area(int n) const { return *colouring->colorables().at(size_t(n - 1)); }
    void crayon(int index) {
        tapOn(dynamic_cast<ColorButton&>(*colouring->getPalette()->colors().at(size_t(index))));
    }
    bool blank(int n) const { return area(n).alpha() == 0; }
    Strings heardAll() {
        listen(4000);
        return heard();
    }

    std::shared_ptr<ColorExercise> colouring;
    std::shared_ptr<TapTap> tap;
};

// Storytime 1: the octopus is the first picture and stays white; the parrot is the second, says its word
// when coloured and completes the page.
TEST_F(StoryFollowUp, TheParrotIsColouredAndTheOctopusStaysWhite) {
    openPage(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<ColorExerciseWithSolution>(colouring));
    ASSERT_EQ(colouring->colorables().size(), 2u);
    tapOn(area(2));  // no colour yet
    EXPECT_EQ(heardAll(), Strings{});
    crayon(0);
    tapOn(area(1));
    EXPECT_EQ(heardAll(), Strings{"wrong.mp3"});
    EXPECT_TRUE(blank(1));
    tapOn(area(2));
    EXPECT_FALSE(blank(2));
    EXPECT_EQ(heardAll(), (Strings{"parrot.mp3", "correct.mp3"}));
    EXPECT_EQ(tickState(*colouring), ButtonState::DOWN);

    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(2);
    EXPECT_TRUE(blank(2));
    EXPECT_EQ(tickState(*colouring), ButtonState::UP);
}

// Storytime 2: each exercise is served by its own tick. Colouring the four pictures completes the
// colouring alone; the kitten is refused, the snake slides in and the kitten greys out; each tick shows
// and clears only its own exercise.
TEST_F(StoryFollowUp, TwoExercisesEachWithItsOwnTick) {
    openPage(2);
    ASSERT_EQ(colouring->colorables().size(), 4u);
    ASSERT_EQ(tap->getAnswers().size(), 2u);
    ASSERT_EQ(tap->slots().size(), 1u);
    ASSERT_TRUE(colouring->getSolutionButton());
    ASSERT_TRUE(tap->getSolutionButton());
    EXPECT_NE(colouring->getSolutionButton(), tap->getSolutionButton());

    for (int n = 1; n <= 4; ++n) {
        crayon(1);  // the palette is armed afresh after each right colouring
        tapOn(area(n));
        EXPECT_EQ(heardAll(), Strings{"correct.mp3"}) << n;
        EXPECT_EQ(tickState(*colouring), n < 4 ? ButtonState::UP : ButtonState::DOWN) << n;
    }
    EXPECT_EQ(tickState(*tap), ButtonState::UP);

    auto snake = tap->getAnswers()[0], kitten = tap->getAnswers()[1];
    auto slot = tap->slots()[0];
    tapOn(*kitten);
    tapOn(*slot);
    EXPECT_EQ(heardAll(), (Strings{"kitten.mp3", "wrong.mp3"}));
    EXPECT_TRUE(kitten->isSelected());
    tapOn(*snake);
    tapOn(*slot);
    EXPECT_EQ(heardAll(), (Strings{"snake.mp3", "snake.mp3", "correct.mp3"}));
    EXPECT_TRUE(slot->isSolved());
    EXPECT_TRUE(snake->isDisabled());
    EXPECT_TRUE(kitten->isDisabled());  // the distractor greys out once the page is solved
    EXPECT_EQ(tickState(*tap), ButtonState::DOWN);

    // The tap-to-match tick up again clears that exercise alone.
    tapTick(*tap);
    EXPECT_FALSE(slot->isSolved());
    EXPECT_FALSE(kitten->isDisabled());
    EXPECT_EQ(tickState(*colouring), ButtonState::DOWN);
    EXPECT_FALSE(blank(4));
}

// Storytime 3: free colouring takes every new colour with "correct"; the yoyo goes in the box, while the
// watch is never greyed out, not even by the solution.
TEST_F(StoryFollowUp, FreeColouringAndTheYoyoInTheBox) {
    openPage(3);
    ASSERT_EQ(colouring->colorables().size(), 2u);
    crayon(0);
    tapOn(area(1));
    crayon(1);
    tapOn(area(1));
    tapOn(area(1));  // the same colour again: nothing
    EXPECT_EQ(heardAll(), (Strings{"correct.mp3", "correct.mp3"}));

    auto watch = tap->getAnswers()[0], yoyo = tap->getAnswers()[1];
    auto slot = tap->slots()[0];
    tapOn(*watch);
    tapOn(*slot);
    EXPECT_EQ(heardAll(), (Strings{"watch.mp3", "wrong.mp3"}));
    tapTick(*tap);  // the solution: the yoyo is put in the box
    EXPECT_TRUE(slot->isSolved());
    EXPECT_FALSE(watch->isDisabled());
    tapOn(*watch);
    EXPECT_EQ(heardAll(), Strings{"watch.mp3"});
    (void)yoyo;

    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(2);
    EXPECT_FALSE(slot->isSolved());
    EXPECT_TRUE(blank(1));
    EXPECT_EQ(tickState(*tap), ButtonState::UP);
}

}  // namespace
}  // namespace course_test
