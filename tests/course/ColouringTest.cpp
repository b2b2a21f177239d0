#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "platform/display/TimelineClip.hpp"
#include "vu/tamble/consts/Colors.hpp"
#include "vu/tamble/containers/exercises/color/ColorButton.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithSolution.hpp"
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"

namespace course_test {
namespace {

using orvo::enum_::states::ButtonState;
using vu::tamble::consts::Colors;
using vu::tamble::containers::exercises::color::ColorableObject;
using vu::tamble::containers::exercises::color::ColorButton;
using vu::tamble::containers::exercises::color::ColorExerciseWithSolution;
using Strings = std::vector<std::string>;

// What each unit's colouring page holds: the pictures bottom first, which of them are to be coloured, and
// the acrobat's word.
struct Page {
    int unit;
    Strings words;
    std::vector<int> correct;
    std::string acrobat;
};
const Page PAGES[] = {
    {1, {"nut", "mouse", "nest"}, {1, 3}, "nose"},
    {2, {"nose", "orange", "octapus"}, {2, 3}, "omelette"},
    {3, {"pen", "parrot", "omelette"}, {1, 2}, "pony"},
    {4, {"quilt", "pony", "queen"}, {1, 3}, "quiz"},
    {5, {"quiz", "robot", "rocket"}, {2, 3}, "ring"},
    {6, {"star", "ring", "sun"}, {1, 3}, "seal"},
    {7, {"tree", "tent", "seal"}, {1, 2}, "tea"},
    {8, {"umbrella", "up", "tea"}, {1, 2}, "under"},
    {9, {"violet", "van", "under"}, {1, 2}, "violin"},
    {10, {"well", "violin", "watch"}, {1, 3}, "watermelon"},
    {11, {"watermelon", "ox", "box"}, {2, 3}, "six"},
    {12, {"yacht", "yoyo", "six"}, {1, 2}, "yogurt"},
    {13, {"zip", "yogurt", "zoo"}, {1, 3}, "zero"},
};

class Colouring : public CourseTest {
protected:
    static std::string folder(int unit) { return "{Unit " + std::to_string(unit) + "}/Lesson 3/Activity 2"; }

    // Opens the unit's colouring page and waits until it takes taps.
    void openPage(int unit) {
        ASSERT_TRUE(driver->open(movie(folder(unit))));
        driver->settle();
        auto found = driver->findAll<ColorExerciseWithSolution>();
        ASSERT_EQ(found.size(), 1u);
        exercise = found.front();
        ASSERT_EQ(exercise->colorables().size(), 3u);
        ASSERT_EQ(exercise->getPalette()->colors().size(), 4u);
        driver->clearSounds();
    }
    ColorableObject& area(int number) const { return *exercise->colorables().at(size_t(number - 1)); }
    ColorButton& crayon(int index) const {
        return dynamic_cast<ColorButton&>(*exercise->getPalette()->colors().at(size_t(index)));
    }
    // The crayons that glow now.
    std::vector<int> glowing() const {
        std::vector<int> on;
        for (int i = 0; i < 4; ++i)
            if (!crayon(i).filters().empty()) on.push_back(i);
        return on;
    }
    std::shared_ptr<ButtonState> tick() const { return exercise->getSolutionButton()->state(); }
    void tapArea(int number) {
        driver->tap(area(number));
        driver->advanceTicks(2);
    }
    void tapCrayon(int index) {
        driver->tap(crayon(index));
        driver->advanceTicks(2);
    }
    void tapTick() {
        driver->tap(*exercise->getSolutionButton());
        driver->advanceTicks(2);
    }
    // The sounds heard from now until they have all played out.
    Strings heard(double ms = 4000) {
        driver->settle(ms);
        Strings s = driver->soundsStarted();
        driver->clearSounds();
        return s;
    }
    bool blank(int number) const { return area(number).color() == 0 && area(number).alpha() == 0; }
    static bool isPaletteColour(uint32_t c) {
        return c == Colors::ORANGE || c == Colors::YELLOW || c == Colors::RED || c == Colors::GREEN;
    }

    std::shared_ptr<ColorExerciseWithSolution> exercise;
};

// On every unit's page: nothing is picked at first; the left-out picture says "wrong" and stays blank;
// each named picture takes the picked colour and says its word, then "correct"; the second one locks the
// page with the tick down.
TEST_F(Colouring, EveryUnitsPageIsColouredThroughItsTwoNamedPictures) {
    startAtHome();
    for (const auto& page : PAGES) {
        SCOPED_TRACE(folder(page.unit));
        openPage(page.unit);
        // Home, back, refresh, and previous once the lesson's exercise is there; no next, no page audio.
        using B = orvo::vellix::consts::ButtonBarButtons;
        auto bar = navigationButtons();
        bar.erase(std::remove(bar.begin(), bar.end(), int(B::PREV)), bar.end());
        EXPECT_EQ(bar, (std::vector<int>{B::HOME, B::BACK, B::REFRESH}));
        EXPECT_TRUE(glowing().empty());
        EXPECT_EQ(tick(), ButtonState::UP);
        const std::vector<uint32_t> crayons = {Colors::ORANGE, Colors::YELLOW, Colors::RED, Colors::GREEN};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(crayon(i).color(), crayons[size_t(i)]);
        const int leftOut = 6 - page.correct[0] - page.correct[1];

        // No colour yet: a tap on any picture does nothing, the left-out one included.
        tapArea(leftOut);
        tapArea(page.correct[0]);
        EXPECT_EQ(heard(), Strings{});
        EXPECT_TRUE(blank(page.correct[0]));

        tapCrayon(2);
        EXPECT_EQ(glowing(), std::vector<int>{2});
        EXPECT_EQ(heard(), Strings{});
        tapArea(leftOut);
        EXPECT_EQ(heard(), Strings{"wrong.mp3"});
        EXPECT_TRUE(blank(leftOut));

        tapArea(page.correct[0]);
        EXPECT_EQ(area(page.correct[0]).color(), Colors::RED);
        EXPECT_EQ(area(page.correct[0]).alpha(), 1);
        // The palette is armed afresh: no glow, the colour stays picked.
        EXPECT_TRUE(glowing().empty());
        EXPECT_EQ(tick(), ButtonState::UP);
        EXPECT_EQ(heard(), (Strings{page.words[size_t(page.correct[0] - 1)] + ".mp3", "correct.mp3"}));

        tapArea(page.correct[1]);
        EXPECT_EQ(area(page.correct[1]).color(), Colors::RED);
        EXPECT_EQ(tick(), ButtonState::DOWN);
        EXPECT_EQ(heard(), (Strings{page.words[size_t(page.correct[1] - 1)] + ".mp3", "correct.mp3"}));
        // Locked: neither a crayon nor a picture answers now.
        tapCrayon(0);
        tapArea(leftOut);
        EXPECT_TRUE(glowing().empty());
        EXPECT_EQ(heard(), Strings{});
        EXPECT_TRUE(blank(leftOut));
    }
}

TEST_F(Colouring, ANamedPictureTakesEachNewColourAndTheColourPickedLast) {
    startAtHome();
    openPage(1);  // nut, mouse, nest; nut and nest to colour
    tapCrayon(0);
    tapCrayon(0);  // the glowing crayon again changes nothing
    EXPECT_EQ(glowing(), std::vector<int>{0});
    tapCrayon(3);
    EXPECT_EQ(glowing(), std::vector<int>{3});
    tapArea(1);
    EXPECT_EQ(heard(), (Strings{"nut.mp3", "correct.mp3"}));
    tapArea(1);  // the same colour: nothing
    EXPECT_EQ(heard(), Strings{});
    tapCrayon(1);
    tapArea(1);
    EXPECT_EQ(area(1).color(), Colors::YELLOW);
    EXPECT_EQ(heard(), (Strings{"nut.mp3", "correct.mp3"}));

    // A wrong tap while the word plays cuts it short: no "correct" follows it.
    tapCrayon(2);
    tapArea(1);
    driver->advanceMs(100);
    tapArea(2);
    EXPECT_EQ(heard(), (Strings{"nut.mp3", "wrong.mp3"}));
    EXPECT_TRUE(blank(2));
}

TEST_F(Colouring, TheTickShowsTheSolutionAndClearsThePage) {
    startAtHome();
    openPage(4);  // quilt, pony, queen; quilt and queen to colour
    tapCrayon(1);
    tapArea(1);
    driver->advanceMs(100);
    tapTick();  // shows the solution and silences the word
    EXPECT_EQ(tick(), ButtonState::DOWN);
    EXPECT_TRUE(isPaletteColour(area(1).color()));
    EXPECT_TRUE(isPaletteColour(area(3).color()));
    EXPECT_TRUE(blank(2));
    EXPECT_EQ(heard(), Strings{"quilt.mp3"});
    tapCrayon(0);
    tapArea(2);
    EXPECT_TRUE(glowing().empty());
    EXPECT_EQ(heard(), Strings{});

    // Up again: every picture blank, the page takes taps, the colour picked last still in force.
    tapTick();
    EXPECT_EQ(tick(), ButtonState::UP);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(blank(n));
    EXPECT_TRUE(glowing().empty());
    tapArea(3);
    EXPECT_EQ(area(3).color(), Colors::YELLOW);
    EXPECT_EQ(heard(), (Strings{"queen.mp3", "correct.mp3"}));

    // The solution draws its colours afresh on each press; over a few presses they differ.
    std::vector<uint32_t> drawn;
    for (int press = 0; press < 6; ++press) {
        tapTick();  // up -> down (the page was open)
        ASSERT_EQ(tick(), ButtonState::DOWN);
        drawn.push_back(area(1).color());
        tapTick();
    }
    EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [&](uint32_t c) { return c != drawn.front(); }), 0);
}

TEST_F(Colouring, RefreshClearsThePageAndForgetsTheColour) {
    startAtHome();
    openPage(11);  // watermelon, ox, box; ox and box to colour
    tapCrayon(3);
    tapArea(2);
    tapArea(3);
    ASSERT_EQ(tick(), ButtonState::DOWN);
    heard();
    driver->tapBarButton(orvo::vellix::consts::ButtonBarButtons::REFRESH);
    driver->settle(500);
    EXPECT_EQ(tick(), ButtonState::UP);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(blank(n));
    EXPECT_TRUE(glowing().empty());
    EXPECT_EQ(exercise->getPalette()->selectedColor(), 0u);
    tapArea(2);  // no colour picked any more
    EXPECT_TRUE(blank(2));
    tapCrayon(0);
    EXPECT_EQ(glowing(), std::vector<int>{0});
    tapArea(1);
    EXPECT_EQ(heard(), Strings{"wrong.mp3"});
    tapArea(2);
    EXPECT_EQ(area(2).color(), Colors::ORANGE);
    EXPECT_EQ(heard(), (Strings{"ox.mp3", "correct.mp3"}));
}

TEST_F(Colouring, TheAcrobatTurnsASomersaultAndSaysItsWord) {
    using vu::tamble::display::components::animatingmc::InteractiveAnimatingMC;
    startAtHome();
    openPage(12);
    auto acrobats = driver->findAll<InteractiveAnimatingMC>();
    ASSERT_EQ(acrobats.size(), 1u);
    auto clip = acrobats.front()->getFirstChildOfType<platform::TimelineClip>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), 2);
    // A word of the exercise cut short by the acrobat is not followed by "correct".
    tapCrayon(1);
    tapArea(1);
    driver->advanceMs(100);
    driver->tap(*acrobats.front());
    driver->advanceMs(200);
    const int midway = clip->currentFrame();
    EXPECT_GT(midway, 3);
    // Tapped again in mid-air, it starts again from its resting frame and says its word again.
    driver->tap(*acrobats.front());
    driver->advanceTicks(1);
    EXPECT_LT(clip->currentFrame(), midway);
    EXPECT_EQ(heard(), (Strings{"yacht.mp3", "yogurt.mp3", "yogurt.mp3"}));
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    // Refresh puts it back on its resting frame.
    driver->tapBarButton(orvo::vellix::consts::ButtonBarButtons::REFRESH);
    driver->settle(200);
    EXPECT_EQ(clip->currentFrame(), 2);
}

}  // namespace
}  // namespace course_test
