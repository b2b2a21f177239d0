#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "orvo/interfaces/IButton.hpp"
#include "orvo/vellix/display/screens/QuitScreen.hpp"
#include "orvo/vellix/display/titlebar/QuitButton.hpp"
#include "platform/host/Application.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/buttonbar/buttons/ButtonBarNaviButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using vu::tamble::display::buttonbar::TambleButtonBar;

class Bar : public CourseTest {
protected:
    std::shared_ptr<TambleButtonBar> courseBar() const {
        return std::dynamic_pointer_cast<TambleButtonBar>(driver->bar());
    }
    void openSubMenu() {
        auto bar = courseBar();
        ASSERT_TRUE(bar);
        driver->tap(*bar->getSubMenuButton());
        driver->settle(600);
        ASSERT_TRUE(bar->isSubMenuVisible());
    }
};

TEST_F(Bar, TheSubMenuShortcutsOpenTheirSectionsAndCloseTheSubMenu) {
    struct Shortcut {
        std::string folder;
        std::vector<std::string> title;
    };
    const Shortcut shortcuts[] = {
        {"{Games}", {}}, {"{Songs}", {"Songs"}}, {"{Picture Dictionary}", {"Picture Dictionary"}}};
    startAtHome();
    for (const auto& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.folder);
        openSubMenu();
        const auto& buttons = courseBar()->getNaviButtons();
        ASSERT_EQ(buttons.size(), 4u);
        size_t k = 0;
        while (k < 4 && TambleButtonBar::NAVI_BUTTONS_PATHS[k] != shortcut.folder) ++k;
        ASSERT_LT(k, 4u);
        driver->tap(*buttons[k]);
        ASSERT_TRUE(driver->waitForMovie(movie(shortcut.folder)));
        driver->settle();
        EXPECT_FALSE(courseBar()->isSubMenuVisible());
        EXPECT_EQ(navigationButtons(), std::vector<int>{ButtonBarButtons::HOME});
        EXPECT_EQ(title(), shortcut.title);
        ASSERT_TRUE(waitForMenu());
    }
}

// The shortcut of the section on show only lowers the bar: the same movie stays, its menu is not rebuilt.
TEST_F(Bar, TheShortcutOfTheSectionOnShowOnlyClosesTheSubMenu) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Songs}")));
    ASSERT_TRUE(waitForMenu());
    auto shown = driver->movie();
    auto buttons = menuButtons();
    openSubMenu();
    driver->tap(*courseBar()->getNaviButtons()[1]);
    driver->settle();
    EXPECT_FALSE(courseBar()->isSubMenuVisible());
    EXPECT_EQ(courseBar()->y(), TambleButtonBar::Y_DEFAULT);
    EXPECT_EQ(driver->movie(), shown);
    EXPECT_EQ(menuButtons(), buttons);
    EXPECT_TRUE(CourseDriver::isShown(displayOf(buttons.back())));
}

TEST_F(Bar, AShortcutToASectionWithoutAMovieLeavesAWorkingScreen) {
    startAtHome();
    openSubMenu();
    ASSERT_EQ(std::string(TambleButtonBar::NAVI_BUTTONS_PATHS[2]), "{Letter Sounds}");
    driver->tap(*courseBar()->getNaviButtons()[2]);
    driver->settle(2000);
    ASSERT_NE(driver->movie(), nullptr);
    // The bar still answers: the sub-menu opens again and takes the child on.
    openSubMenu();
    driver->tap(*courseBar()->getNaviButtons()[0]);
    EXPECT_TRUE(driver->waitForMovie(movie("{Games}")));
}

class Quit : public CourseTest {
protected:
    std::shared_ptr<platform::DisplayObject> quitButton() const {
        auto found = driver->findAll<orvo::vellix::display::titlebar::QuitButton>();
        return found.empty() ? nullptr : found.front();
    }
    std::shared_ptr<orvo::vellix::display::screens::QuitScreen> screen() const {
        auto found = driver->findAll<orvo::vellix::display::screens::QuitScreen>();
        return found.empty() ? nullptr : found.front();
    }
    // The screen's buttons in display order: yes first, no last.
    std::vector<std::shared_ptr<platform::DisplayObject>> screenButtons() const {
        std::vector<std::shared_ptr<platform::DisplayObject>> found;
        for (const auto& object : driver->all())
            if (std::dynamic_pointer_cast<orvo::interfaces::IButton>(object)) {
                for (auto at = object->parent(); at; at = at->parent())
                    if (at == screen()) {
                        found.push_back(object);
                        break;
                    }
            }
        return found;
    }
};

TEST_F(Quit, TheQuitButtonOpensTheQuitScreenWhoseNoHidesItAndWhoseYesEndsTheCourse) {
    startAtHome();
    ASSERT_TRUE(quitButton());
    ASSERT_TRUE(CourseDriver::isShown(*quitButton()));
    driver->tap(*quitButton());
    driver->settle();
    ASSERT_TRUE(screen());
    ASSERT_TRUE(CourseDriver::isShown(*screen()));
    auto buttons = screenButtons();
    ASSERT_GE(buttons.size(), 2u);
    driver->tap(*buttons.back());
    driver->settle(2000);
    EXPECT_FALSE(screen() && CourseDriver::isShown(*screen()));
    EXPECT_FALSE(platform::Application::exitRequested());

    driver->tap(*quitButton());
    driver->settle();
    ASSERT_TRUE(screen());
    driver->tap(*screenButtons().front());
    EXPECT_TRUE(platform::Application::exitRequested());
}

class QuitOnTouchScreen : public Quit {
protected:
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        o.device.touchscreen = platform::TouchscreenType::Any;
        return o;
    }
};

TEST_F(QuitOnTouchScreen, TheQuitButtonIsNotShown) {
    startAtHome();
    auto button = quitButton();
    EXPECT_FALSE(button && CourseDriver::isShown(*button));
}

}  // namespace
}  // namespace course_test
