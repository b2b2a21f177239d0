/*
 * Drives the quit button of a course title bar on a headless host and follows the quit screen
 * through opening, fading, Yes and No. The first suite opens the screen from one lesson movie,
 * then steps the host's clock to see the fade part-way and finished. The second repeats a tap on
 * the button for several device descriptions and movie paths. Both read the open screen through
 * the fixture's screen(), which asks the shared ScreensManager and gives null when no quit screen
 * is active.
 */
#include "vu/tamble/display/screens/TambleQuitScreen.hpp"

#include <gtest/gtest.h>

#include "vu/tamble/display/titlebar/TambleTitlebarFixture.hpp"

namespace {

using tamble_titlebar_test::device;
using tamble_titlebar_test::QuitButton;
using tamble_titlebar_test::TambleTitlebarFixture;

class TambleQuitScreenTest : public TambleTitlebarFixture {
protected:
    // Opens the quit screen from a unit lesson's title bar.
    void open() {
        bar = showMovie("externalSWF/{Unit 3}/Lesson 2/root.json");
        auto quit = bar->getFirstChildOfType<QuitButton>();
        ASSERT_TRUE(quit);
        ASSERT_TRUE(quit->visible());
        tap(*quit);
        shown = screen();
        ASSERT_TRUE(shown);
        // The screen holds its two answers as QuitButton children, Yes first and No last. With a
        // single button both look-ups would give the same object, hence the yes != no check below.
        yes = shown->getFirstChildOfType<QuitButton>();
        no = shown->getLastChildOfType<QuitButton>();
        ASSERT_TRUE(yes && no && yes != no);
    }
    // Results of open(), null until it runs. They are fields because ASSERT_TRUE can only be used
    // in a function that returns void.
    std::shared_ptr<vu::tamble::display::titlebar::TambleTitlebar> bar;
    std::shared_ptr<vu::tamble::display::screens::TambleQuitScreen> shown;
    std::shared_ptr<QuitButton> yes, no;
};

TEST_F(TambleQuitScreenTest, TheQuitButtonFadesTheScreenInOverTheWholeApplicationAndYesEndsTheCourse) {
    open();
    EXPECT_EQ(app->getChildAt(app->numChildren() - 1), shown);
    // tap() has already let 1 ms pass, so the fade may have begun and the check is a bound, not
    // exactly 0.
    EXPECT_LT(shown->alpha(), 0.2);
    host.advanceMs(400);
    EXPECT_GT(shown->alpha(), 0.2);
    EXPECT_LT(shown->alpha(), 1);
    host.advanceMs(500);
    EXPECT_DOUBLE_EQ(shown->alpha(), 1);
    EXPECT_FALSE(platform::Application::exitRequested());
    tap(*yes);
    EXPECT_TRUE(platform::Application::exitRequested());
    EXPECT_EQ(platform::Application::exitCode(), 0);
}

TEST_F(TambleQuitScreenTest, NoFadesItOutOverEightTenthsOfASecondAndThenTheQuitButtonWorksAgain) {
    open();
    host.advanceMs(1000);
    tap(*no);
    // With the 1 ms from tap() this is 701 ms into an 800 ms fade, so the screen is still
    // attached; the next 200 ms make it 901, past the end.
    host.advanceMs(700);
    EXPECT_EQ(shown->parent(), app);
    host.advanceMs(200);
    // The shared pointer in shown keeps the screen alive after its removal, so its parent can
    // still be asked for.
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_FALSE(screen());
    EXPECT_FALSE(platform::Application::exitRequested());
    tap(*bar->getFirstChildOfType<QuitButton>());
    EXPECT_TRUE(screen());
}

// Which devices count as touch screens: a touch screen, or no physical keyboard.
struct Device {
    const char* manufacturer;
    bool touch, keyboard, quitShown;
};

class TambleQuitScreenDeviceTest : public TambleTitlebarFixture,
                                   public ::testing::WithParamInterface<Device> {
protected:
    // The host is built from the device in the base constructor, so the device has to be passed
    // here. GoogleTest sets the parameter before it constructs the fixture.
    TambleQuitScreenDeviceTest()
        : TambleTitlebarFixture(device(GetParam().manufacturer, GetParam().touch, GetParam().keyboard)) {}
};

TEST_P(TambleQuitScreenDeviceTest, TheQuitButtonIsOfferedOnlyWithoutATouchScreenInEveryMovie) {
    for (const char* path : {"externalSWF/root.json", "externalSWF/{Games}/Unit 11/root.json",
                             "externalSWF/{Storytime}/root.json"}) {
        auto bar = showMovie(path);
        auto quit = bar->getFirstChildOfType<QuitButton>();
        ASSERT_TRUE(quit) << path;
        EXPECT_EQ(quit->visible(), GetParam().quitShown) << path;
        // Taps the button's place on the stage, so where the button is hidden this checks that
        // nothing at that spot opens the screen.
        host.tap(platform::HeadlessHost::centreOnStage(*quit));
        host.advanceMs(1000);
        EXPECT_EQ(screen() != nullptr, GetParam().quitShown) << path;
        // Closes the screen with No and waits out the 800 ms fade, so the next path starts with no
        // active screen.
        if (auto shown = screen()) {
            host.tap(*shown->getLastChildOfType<QuitButton>());
            host.advanceMs(1000);
        }
    }
}

// Either condition alone hides the button: the third device has a keyboard but also touch, and the
// fourth has no touch but lacks a keyboard.
INSTANTIATE_TEST_SUITE_P(Devices, TambleQuitScreenDeviceTest,
                         ::testing::Values(Device{"Windows", false, true, true},
                                           Device{"Macintosh", false, true, true},
                                           Device{"Windows", true, true, false},
                                           Device{"Android", false, false, false},
                                           Device{"iOS", true, false, false}));

}  // namespace
