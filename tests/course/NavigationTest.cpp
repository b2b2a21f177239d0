/*
 * Drives the course through its driver and checks where the bar buttons lead, with movies named by
 * their folders. The tests first go to the home movie, then open movies or tap their way on, and
 * let a movie settle before they read or tap its bar. One test goes through a table of movies and
 * compares bar, title and back target; two more walk along sibling folders and back up. The last
 * fixture swaps in another installation to press a menu button whose folder has no movie to open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "course/FixtureInstallation.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using ::testing::UnorderedElementsAreArray;

constexpr int H = ButtonBarButtons::HOME, B = ButtonBarButtons::BACK, P = ButtonBarButtons::PREV,
              N = ButtonBarButtons::NEXT;

class Navigation : public CourseTest {};

// Which bar buttons a menu movie shows, where back leads and what its title bar reads.
struct Node {
    std::string folder;
    // Compared in order, so a row lists home, back, previous, next in that sequence.
    std::vector<int> bar;
    std::string back;  // folder back opens; unused without a back button
    // Compared without regard to order; an empty list, as for {Games}, demands that title() gives
    // nothing.
    std::vector<std::string> title;
};

TEST_F(Navigation, EachMenuMovieShowsItsBarButtonsTitleAndBackTarget) {
    const std::string review3 = "Review 3 (Vv, Ww, Xx, Yy, Zz)";
    const std::string story = "(storytime)";
    const Node nodes[] = {
        {"{Extra Check}", {H}, "", {"Extra Check"}},
        {"{Extra Check}/Lesson 1", {H, B, N}, "{Extra Check}", {"Extra Check"}},
        {"{Extra Check}/Lesson 2", {H, B, P}, "{Extra Check}", {"Extra Check"}},
        {"{Games}", {H}, "", {}},
        {"{Picture Dictionary}", {H}, "", {"Picture Dictionary"}},
        {"{Songs}", {H}, "", {"Songs"}},
        {"{Review}", {H}, "", {"Review"}},
        {"{Review}/Review 1", {H, B, N}, "{Review}", {"Review 1 (Nn, Oo, Pp, Qq)"}},
        {"{Review}/Review 2", {H, B, P, N}, "{Review}", {"Review 2 (Rr, Ss, Tt, Uu)"}},
        {"{Review}/Review 3", {H, B, P}, "{Review}", {review3}},
        {"{Storytime}", {H}, "", {story}},
        {"{Storytime}/Storytime 1", {H, B, N}, "{Storytime}", {story}},
        {"{Storytime}/Storytime 2", {H, B, P, N}, "{Storytime}", {story}},
        {"{Storytime}/Storytime 3", {H, B, P}, "{Storytime}", {story}},
        {"{The Alphabet}", {H, B}, "", {"The Alphabet"}},
        {"{Unit 1}", {H}, "", {"Unit 1"}},
        {"{Unit 10}", {H}, "", {"Unit 10"}},
        {"{Unit 1}/Lesson 1", {H, B, N}, "{Unit 1}", {"Unit 1", "Lesson 1"}},
        {"{Unit 3}/Lesson 2", {H, B, P, N}, "{Unit 3}", {"Unit 3", "Lesson 2"}},
        {"{Unit 13}/Lesson 3", {H, B, P}, "{Unit 13}", {"Unit 13", "Lesson 3"}},
    };
    startAtHome();
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.folder);
        // A movie that fails to open ends the test, since the checks below would read the bar of
        // the movie before it.
        ASSERT_TRUE(driver->open(movie(node.folder)));
        driver->settle();
        EXPECT_EQ(navigationButtons(), node.bar);
        EXPECT_THAT(title(), UnorderedElementsAreArray(node.title));
        // Without a back button there is nothing to tap: the row for {Unit 1} ends here, while
        // {Unit 1}/Lesson 1 goes on and must land in {Unit 1}.
        if (std::find(node.bar.begin(), node.bar.end(), B) == node.bar.end()) continue;
        driver->tapBarButton(B);
        EXPECT_TRUE(driver->waitForMovie(movie(node.back)));
    }
}

TEST_F(Navigation, PreviousAndNextFollowTheNumberedFoldersAndStopAtTheEnds) {
    struct Step {
        int button;
        std::string folder;
    };
    // A step starts where the one before ended: from Lesson 1, next gives 2 and 3, previous gives
    // 2 and 1, back gives the unit's menu. Dropping or moving a step changes what the later ones
    // must expect.
    const Step steps[] = {
        {N, "{Unit 2}/Lesson 2"}, {N, "{Unit 2}/Lesson 3"}, {P, "{Unit 2}/Lesson 2"},
        {P, "{Unit 2}/Lesson 1"}, {B, "{Unit 2}"},          {H, ""},
    };
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Unit 2}/Lesson 1")));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.folder);
        driver->settle();
        driver->tapBarButton(step.button);
        ASSERT_TRUE(driver->waitForMovie(movie(step.folder)));
        // Previous, too, lands on the first page, not on the last page of the lesson before.
        EXPECT_EQ(driver->page(), 1);
    }
}

// Back leads to the folder above, whatever way the movie was reached: not to the sibling it came from.
TEST_F(Navigation, BackAfterNextOpensTheFolderAboveNotTheSiblingBefore) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Review}/Review 1")));
    driver->settle();
    driver->tapBarButton(N);
    ASSERT_TRUE(driver->waitForMovie(movie("{Review}/Review 2")));
    driver->settle();
    EXPECT_EQ(navigationButtons(), (std::vector<int>{H, B, P, N}));
    EXPECT_EQ(title(), std::vector<std::string>{"Review 2 (Rr, Ss, Tt, Uu)"});
    driver->tapBarButton(B);
    EXPECT_TRUE(driver->waitForMovie(movie("{Review}")));
}

// "{No Movies}": a lesson menu whose button opens a folder without a movie.
class NavigationWithoutMovies : public CourseTest {
protected:
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        // Only the installation differs from the default options; {No Movies} is opened from it.
        o.installation = fixtureInstallation();
        return o;
    }
};

TEST_F(NavigationWithoutMovies, AMenuButtonOfAFolderWithoutAMovieLeavesAWorkingScreen) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{No Movies}")));
    ASSERT_TRUE(waitForMenu());
    driver->tap(displayOf(menuButtons().front()));
    // There is no movie to wait for after this tap, so the test lets time pass and then looks
    // where the course ended up.
    driver->settle(2000);
    // The child is back home, and its menu answers again.
    EXPECT_EQ(driver->moviePath(), home());
    EXPECT_TRUE(waitForMenu());
}

}  // namespace
}  // namespace course_test
