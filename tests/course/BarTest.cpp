#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "orvo/interfaces/IButton.hpp"
#include "orvo/vellix/display/screens/QuitScreen.hpp"
#include "orvo/vellix/display/titlebar/QuitButton.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/host/Application.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/tween/Tween.hpp"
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
    // Whether a tap on the object's middle reaches it.
    bool inSight(const platform::DisplayObject& object) const {
        const platform::Point p = platform::HeadlessHost::centreOnStage(object);
        if (p.x < 0 || p.y < 0 || p.x >= 1024 || p.y >= 768) return false;
        for (auto at = driver->host().input().hitTest(p); at; at = at->parent())
            if (at.get() == &object) return true;
        return false;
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

// A child's double tap on "next": the movie that arrives between the two taps takes no tap in its first
// 250 ms, however many frames lie between them; a second tap after that is meant, and goes on.
TEST_F(Bar, ADoubleTapOnNextMovesOneMovieOn) {
    const std::string lesson = "{Unit 9}/Lesson 1/";
    struct Case {
        int frames;  // between the taps, at the course's 24 frames a second
        std::string shown;
    };
    const Case cases[] = {{1, "Activity 2"}, {2, "Activity 2"}, {3, "Activity 2"},
                          {4, "Activity 2"}, {5, "Activity 2"}, {7, "Activity 3"}};
    startAtHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames apart");
        ASSERT_TRUE(driver->open(movie(lesson + "Activity 1")));
        driver->settle();
        auto next = std::dynamic_pointer_cast<platform::DisplayObject>(
            courseBar()->buttonWithID(ButtonBarButtons::NEXT));
        ASSERT_TRUE(next && CourseDriver::isShown(*next));
        const platform::Point spot = platform::HeadlessHost::centreOnStage(*next);
        driver->tap(spot);
        driver->advanceTicks(c.frames);
        ASSERT_EQ(driver->moviePath(), movie(lesson + "Activity 2")) << "the first tap's movie is there";
        driver->tap(spot);
        driver->settle(2000);
        EXPECT_EQ(driver->moviePath(), movie(lesson + c.shown));
    }
}

// Two pages beside the course, the first with a page sound, so that the player is there too.
class BarOnFixtures : public OnFixtures<Bar> {
protected:
    std::shared_ptr<platform::DisplayObject> barButton(int id) const {
        return std::dynamic_pointer_cast<platform::DisplayObject>(courseBar()->buttonWithID(id));
    }
};

// A stop of every tween (games, the dictionary and exercises make them) in the middle of each of the
// shell's own moves: afterwards the bar, its sub-menu, its buttons and the page player stand where their own
// state says, not where the stop caught them.
TEST_F(BarOnFixtures, AStopOfEveryTweenMidMoveLeavesTheBarItsSubMenuAndThePlayerWhereTheirStateSays) {
    constexpr int H = ButtonBarButtons::HOME, B = ButtonBarButtons::BACK, R = ButtonBarButtons::REFRESH,
                  PREV_PAGE = ButtonBarButtons::INT_PREV, NEXT_PAGE = ButtonBarButtons::INT_NEXT,
                  AUDIO = ButtonBarButtons::AUDIOPLAYER;
    auto subMenu = [this] { driver->tap(*courseBar()->getSubMenuButton()); };
    auto tapBar = [this](int id) { return [this, id] { driver->tapBarButton(id); }; };
    struct Case {
        const char* move;
        std::function<void()> before, start;
        bool subMenuUp, playerUp;
        std::vector<int> buttons;  // on show, at full size, once the sub-menu is down
    };
    const Case cases[] = {
        {"the sub-menu going up", nullptr, subMenu, true, false, {H, B, R, NEXT_PAGE, AUDIO}},
        {"the sub-menu going down", subMenu, subMenu, false, false, {H, B, R, NEXT_PAGE, AUDIO}},
        {"the player going up", nullptr, tapBar(AUDIO), false, true, {H, B, R, NEXT_PAGE, AUDIO}},
        {"the player going down", tapBar(AUDIO), tapBar(AUDIO), false, false, {H, B, R, NEXT_PAGE, AUDIO}},
        {"the bar's buttons changing with the page",
         nullptr,
         tapBar(NEXT_PAGE),
         false,
         false,
         {H, B, R, PREV_PAGE}},
        {"the bar's buttons coming with a new movie",
         nullptr,
         [this] { ASSERT_TRUE(driver->open(movie("{Pages}"))); },
         false,
         false,
         {H, B, R, NEXT_PAGE}},
    };
    startAtHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        ASSERT_TRUE(driver->open(home()));
        ASSERT_TRUE(driver->open(movie("{Audio Pages}")));
        driver->settle();
        if (c.before) c.before();
        driver->settle();
        c.start();
        driver->advanceTicks(2);
        platform::Tween::killAll();
        driver->settle(1000);

        auto bar = courseBar();
        EXPECT_EQ(bar->isSubMenuVisible(), c.subMenuUp);
        EXPECT_DOUBLE_EQ(bar->y(), c.subMenuUp ? TambleButtonBar::Y_SUBMENU : TambleButtonBar::Y_DEFAULT);
        for (const auto& shortcut : bar->getNaviButtons())
            EXPECT_EQ(inSight(*shortcut), c.subMenuUp) << "a shortcut of the sub-menu";
        auto player = bar->getAudioPlayer();
        ASSERT_TRUE(player);
        EXPECT_EQ(CourseDriver::isShown(*player), c.playerUp && !c.subMenuUp);
        EXPECT_DOUBLE_EQ(player->alpha(), c.playerUp ? 1 : 0);
        EXPECT_DOUBLE_EQ(player->y(),
                         vu::tamble::display::components::audioplayer::TambleAudioPlayer::DEF_POS.y +
                             (c.playerUp ? 0 : 20));
        if (c.subMenuUp) {
            EXPECT_TRUE(navigationButtons().empty()) << "the sub-menu hides the bar's buttons";
            subMenu();
            driver->settle(1000);
        }
        EXPECT_EQ(navigationButtons(), c.buttons);
        for (int id : bar->getButtonsOrder()) {
            const bool on = std::find(c.buttons.begin(), c.buttons.end(), id) != c.buttons.end();
            EXPECT_DOUBLE_EQ(barButton(id)->scaleX(), on ? 1 : 0) << "button " << id;
        }
    }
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

// The X tapped on a page whose leaving stops every tween, and the page left in the same frame or the next:
// the stop cuts the screen's fade-in, which goes on to its end all the same. Until it is fully shown the
// screen takes no tap; then its no takes it away and the menu below answers.
TEST_F(Quit, AMovieChangeRightAfterTheQuitButtonLeavesNoUnseenScreenOnTop) {
    startAtHome();
    for (int frames : {0, 1}) {
        SCOPED_TRACE(std::to_string(frames) + " frames after the X");
        ASSERT_TRUE(driver->open(movie("{Unit 5}/Lesson 1/Activity 2")));
        driver->settle();
        driver->tap(*quitButton());
        driver->advanceTicks(frames);
        auto shown = screen();
        ASSERT_TRUE(shown);
        ASSERT_LT(shown->alpha(), 1);
        const platform::Point middle = platform::HeadlessHost::centreOnStage(*shown);
        for (auto at = driver->host().input().hitTest(middle); at; at = at->parent())
            EXPECT_NE(at, shown) << "a screen not fully shown takes no tap";
        orvo::vellix::utils::NavigationManager::loadSWFWithPath(home());
        ASSERT_TRUE(driver->waitForMovie(home()));
        driver->settle(1000);
        ASSERT_EQ(screen(), shown);
        EXPECT_DOUBLE_EQ(shown->alpha(), 1);
        auto buttons = screenButtons();
        ASSERT_GE(buttons.size(), 2u);
        driver->tap(*buttons.back());
        driver->settle(1000);
        EXPECT_FALSE(screen());
        ASSERT_TRUE(waitForMenu());
        for (const auto& button : menuButtons())
            if (button->pathToNavigate() == movie("{Unit 5}")) driver->tap(displayOf(button));
        EXPECT_TRUE(driver->waitForMovie(movie("{Unit 5}"))) << "the menu answers";
    }
    EXPECT_FALSE(platform::Application::exitRequested());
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
