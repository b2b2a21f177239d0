/*
 * Checks six Lesson 3 colouring pages against a table of what each area should say and which
 * colours the palette should offer. open() loads a page and compares its sizes with the table; the
 * tests then tap crayons, areas and the tick and compare colours, sounds and the tick's state with
 * it. The checks on sounds call listen() first, so that what a tap started can play, and then
 * heard(). The two tests that loop over the table rebuild the whole fixture for each page, so
 * nothing picked or coloured carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "course/ExerciseTest.hpp"
#include "vu/tamble/consts/Colors.hpp"
#include "vu/tamble/containers/exercises/color/ColorButton.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithSolution.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::consts::Colors;
using vu::tamble::containers::exercises::color::ColorableObject;
using vu::tamble::containers::exercises::color::ColorButton;
using vu::tamble::containers::exercises::color::ColorExerciseWithSolution;

// The Lesson 3 exercises that colour a fixed set of pictures: what each area says when it is coloured
// right ("" for a right area without a word, "wrong" for an area not to colour) and the palette.
struct Page {
    int unit;
    // Entry n - 1 belongs to area n: in Unit 10 the second entry, "wWindow.mp3", is what area 2
    // says.
    std::vector<std::string> areas;
    // In the order of the crayons on the page, because the first test compares the two index by
    // index.
    std::vector<uint32_t> palette;
};
// PAGES copies this vector during its own initialisation, so it has to stay defined above PAGES:
// namespace-scope objects in one file are initialised from top to bottom.
const std::vector<uint32_t> FOUR = {Colors::BLUE, Colors::ORANGE, Colors::GREEN, Colors::PINK};
const Page PAGES[] = {
    {2, {"oOrange.mp3", "oOlive.mp3", "oOctopus.mp3", "wrong"}, FOUR},
    {6,
     {"wrong", "wrong", "s.mp3", "s.mp3", "wrong", "s.mp3"},
     {Colors::BLUE, Colors::YELLOW, Colors::RED, Colors::GREEN}},
    {9, {"v.mp3", "v.mp3", "", "v.mp3", "v.mp3", "v.mp3", "v.mp3", "v.mp3", "v.mp3", "v.mp3"}, FOUR},
    {10, {"wrong", "wWindow.mp3", "wrong", "wWell.mp3", "wrong", "wWatch.mp3"}, FOUR},
    {12, {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "wrong"}, {Colors::YELLOW}},
    {13, {"zZoo.mp3", "wrong", "zZebra.mp3", "wrong", "wrong", "zZip.mp3"}, FOUR},
};

class ColouringExercise : public ExerciseTest {
protected:
    // Returns void because the ASSERT macros need that. The two size checks are what lets the
    // tests index page.areas and page.palette by the numbers of the areas and crayons on screen.
    void open(const Page& page) {
        exercise = openExercise<ColorExerciseWithSolution>(page.unit);
        ASSERT_TRUE(exercise);
        ASSERT_EQ(exercise->colorables().size(), page.areas.size());
        ASSERT_EQ(exercise->getPalette()->colors().size(), page.palette.size());
    }
    ColorableObject& area(size_t number) const { return *exercise->colorables().at(number - 1); }
    // Counts from 0, while area() counts from 1. The reference cast throws std::bad_cast when a
    // palette entry is not a ColorButton.
    ColorButton& crayon(size_t index) const {
        return dynamic_cast<ColorButton&>(*exercise->getPalette()->colors().at(index));
    }
    void tap(const platform::DisplayObject& o) {
        driver->tap(o);
        driver->advanceTicks(2);
    }
    // Both values must be 0: a colour of 0 that is visible, or a colour that is merely
    // transparent, does not count as blank.
    bool blank(size_t number) const { return area(number).color() == 0 && area(number).alpha() == 0; }
    bool allBlank() const {
        for (size_t n = 1; n <= exercise->colorables().size(); ++n)
            if (!blank(n)) return false;
        return true;
    }

    std::shared_ptr<ColorExerciseWithSolution> exercise;
};

TEST_F(ColouringExercise, EachRightAreaTakesTheColourWithItsWordAndTheLastTurnsTheTickDown) {
    for (const auto& page : PAGES) {
        SCOPED_TRACE("Unit " + std::to_string(page.unit));
        // GoogleTest has already run SetUp() once and will run TearDown() once more after the
        // body, so the pair is called in this order to stay balanced: six pages make seven of
        // each.
        TearDown();
        SetUp();
        open(page);
        for (size_t i = 0; i < page.palette.size(); ++i) EXPECT_EQ(crayon(i).color(), page.palette[i]);
        tap(area(1));
        listen(1000);
        EXPECT_TRUE(heard().empty()) << "no colour picked yet";
        // Unit 12 has a single crayon, so this is 0 there and 3 on the other pages.
        const size_t last = page.palette.size() - 1;
        tap(crayon(last));
        // The areas not to colour first: once the last right one is coloured the page locks.
        for (size_t n = 1; n <= page.areas.size(); ++n) {
            if (page.areas[n - 1] != "wrong") continue;
            tap(area(n));
            listen();
            EXPECT_EQ(heard(), Strings{"wrong.mp3"}) << "area " << n;
            EXPECT_TRUE(blank(n)) << "area " << n;
        }
        for (size_t n = 1; n <= page.areas.size(); ++n) {
            const std::string& says = page.areas[n - 1];
            if (says == "wrong") continue;
            EXPECT_EQ(tickState(*exercise), ButtonState::UP) << "area " << n;
            tap(area(n));
            listen();
            EXPECT_EQ(area(n).color(), page.palette[last]) << "area " << n;
            // In Unit 9, area 3 has no word and is answered by "correct.mp3" alone, while area 1
            // gives "v.mp3" and then "correct.mp3".
            const Strings expected = says.empty() ? Strings{"correct.mp3"} : Strings{says, "correct.mp3"};
            EXPECT_EQ(heard(), expected) << "area " << n;
        }
        EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);

        // A press on the tick of the finished page clears it.
        tapTick(*exercise);
        EXPECT_EQ(tickState(*exercise), ButtonState::UP);
        EXPECT_TRUE(allBlank());
    }
}

TEST_F(ColouringExercise, TheSolutionColoursExactlyTheRightAreasInPaletteColours) {
    for (const auto& page : PAGES) {
        SCOPED_TRACE("Unit " + std::to_string(page.unit));
        TearDown();
        SetUp();
        open(page);
        tapTick(*exercise);
        EXPECT_EQ(tickState(*exercise), ButtonState::DOWN);
        for (size_t n = 1; n <= page.areas.size(); ++n) {
            if (page.areas[n - 1] == "wrong") {
                EXPECT_TRUE(blank(n)) << "area " << n;
                continue;
            }
            // Which palette colour an area gets is left open; it only has to be one that the
            // page's crayons offer.
            EXPECT_NE(std::find(page.palette.begin(), page.palette.end(), area(n).color()),
                      page.palette.end())
                << "area " << n;
        }
        listen(1000);
        EXPECT_TRUE(heard().empty());
        tapTick(*exercise);
        EXPECT_TRUE(allBlank());
        EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    }
}

TEST_F(ColouringExercise, ARefreshLeavesEveryAreaBlankAndNoColourPicked) {
    // Unit 10, where areas 2, 4 and 6 are right. Colouring just two of them keeps the page from
    // locking, and area 6 remains as a right area to try after the refresh.
    open(PAGES[3]);
    tap(crayon(0));
    tap(area(2));
    tap(area(4));
    // The result is dropped on purpose: the words of areas 2 and 4 must not turn up in the last
    // check.
    heard();
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(2);
    EXPECT_TRUE(allBlank());
    EXPECT_EQ(tickState(*exercise), ButtonState::UP);
    tap(area(6));
    listen(1000);
    EXPECT_TRUE(heard().empty()) << "the refresh forgot the picked colour";
    EXPECT_TRUE(blank(6));
}

}  // namespace
}  // namespace course_test
