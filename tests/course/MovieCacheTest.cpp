/*
 * Opens a lesson and a menu, leaves each, returns to it and checks that the same movie object is
 * back in a usable state. Each test saves the movie pointer on the first visit and asserts that it
 * is equal on the second. That assertion comes before the other checks, which say something about
 * the cache only if the object was really reused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "course/CourseTest.hpp"
#include "vu/tamble/display/components/misc/Border.hpp"
#include "vu/tamble/display/titlebar/TambleTitlebar.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;

// On iOS a movie is kept when it leaves and shown again from the cache.
class MovieCache : public CourseTest {
protected:
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        o.device.manufacturer = "iOS iPad";
        o.device.touchscreen = platform::TouchscreenType::Any;
        return o;
    }
    // Looks at direct children only, so a T nested deeper is not counted, while an object of a
    // class derived from T is. The current movie must be a Container.
    template <class T>
    int countInMovie() const {
        auto shown = std::dynamic_pointer_cast<platform::Container>(driver->movie());
        int count = 0;
        for (const auto& child : shown->children()) count += std::dynamic_pointer_cast<T>(child) != nullptr;
        return count;
    }
};

TEST_F(MovieCache, AMovieShownAgainKeepsItsOneBorderAndTitleBarOverItsPage) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Unit 4}/Lesson 1")));
    // Holding this pointer keeps the first movie alive, so a newly built one could not take its
    // address and pass the comparison below by chance.
    auto first = driver->movie();
    driver->settle();
    driver->tapBarButton(ButtonBarButtons::BACK);
    ASSERT_TRUE(driver->waitForMovie(movie("{Unit 4}")));
    ASSERT_TRUE(driver->open(movie("{Unit 4}/Lesson 1")));
    ASSERT_EQ(driver->movie(), first);
    EXPECT_EQ(countInMovie<vu::tamble::display::components::misc::Border>(), 1);
    EXPECT_EQ(countInMovie<vu::tamble::display::titlebar::TambleTitlebar>(), 1);
    // Both stand over the page.
    auto shown = std::dynamic_pointer_cast<platform::Container>(driver->movie());
    // A higher index lies further in front: with 5 children the title bar must be at 4 and the
    // border at 3.
    auto top = shown->getChildAt(shown->numChildren() - 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<vu::tamble::display::titlebar::TambleTitlebar>(top));
    EXPECT_TRUE(std::dynamic_pointer_cast<vu::tamble::display::components::misc::Border>(
        shown->getChildAt(shown->numChildren() - 2)));
    EXPECT_THAT(title(), ::testing::UnorderedElementsAre("Unit 4", "Lesson 1"));
    EXPECT_EQ(driver->page(), 1);
}

// A menu shown again from the cache reveals its buttons afresh, and they still open their folders.
TEST_F(MovieCache, AMenuShownAgainRevealsItsButtonsAgainAndTheyWork) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Unit 6}")));
    auto first = driver->movie();
    ASSERT_TRUE(waitForMenu());
    driver->tap(displayOf(menuButtons()[0]));
    ASSERT_TRUE(driver->waitForMovie(movie("{Unit 6}/Lesson 1")));
    driver->settle();
    driver->tapBarButton(ButtonBarButtons::BACK);
    ASSERT_TRUE(driver->waitForMovie(movie("{Unit 6}")));
    ASSERT_EQ(driver->movie(), first);
    // The buttons are fetched anew and tested before waitForMenu, because they must still be
    // hidden at this moment.
    auto buttons = menuButtons();
    ASSERT_EQ(buttons.size(), 3u);
    for (const auto& button : buttons) EXPECT_FALSE(CourseDriver::isShown(displayOf(button)));
    ASSERT_TRUE(waitForMenu());
    driver->tap(displayOf(menuButtons()[2]));
    EXPECT_TRUE(driver->waitForMovie(movie("{Unit 6}/Lesson 3")));
}

}  // namespace
}  // namespace course_test
