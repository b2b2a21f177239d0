/*
 * Follows the quit screen from the tap that opens it to the yes that ends the application or the
 * no that fades it out and removes it. The tests step the host's clock by hand and look at the
 * alpha, the parent and the number of quits. Several of them interrupt a fade with another tap, a
 * stop of the tweens or a removal, because the screen leaves only when a fade-out reaches its end.
 */
#include "orvo/vellix/display/screens/QuitScreen.hpp"

#include <gtest/gtest.h>

#include "orvo/vellix/display/titlebar/TitlebarFixture.hpp"

namespace {

using orvo::vellix::utils::ScreensManager;

// The quit flow on a screen that fades in and out over 0.8 s.
class QuitScreenTest : public titlebar_test::TitlebarFixture {
protected:
    void SetUp() override {
        bar = showMovie("externalSWF/root.json");
        // This tap lets 1 ms pass, so a test begins with the fade-in hardly under way.
        tapQuit(*bar);
        shown = screen();
        ASSERT_TRUE(shown);
    }
    std::shared_ptr<titlebar_test::TestTitlebar> bar;
    std::shared_ptr<orvo::vellix::display::screens::QuitScreen> shown;
};

TEST_F(QuitScreenTest, FadesInWhenShownAndYesEndsTheApplication) {
    EXPECT_LT(shown->alpha(), 0.5);
    host.advanceMs(1000);
    EXPECT_DOUBLE_EQ(shown->alpha(), 1);
    EXPECT_FALSE(platform::Application::exitRequested());
    tapScreen("yes");
    EXPECT_EQ(app->quits, 1);
    EXPECT_TRUE(platform::Application::exitRequested());
    EXPECT_EQ(platform::Application::exitCode(), 0);
}

TEST_F(QuitScreenTest, NoFadesTheScreenOutThenItIsRemovedAndTheQuitButtonOpensANewOne) {
    host.advanceMs(1000);
    tapScreen("no");
    // With the 1 ms of the tap, 401 of the 800 ms have passed; the 600 ms further down bring it to
    // 1001, past the end.
    host.advanceMs(400);
    EXPECT_EQ(shown->parent(), app);  // still fading out
    EXPECT_GT(shown->alpha(), 0);
    EXPECT_LT(shown->alpha(), 1);
    host.advanceMs(600);
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_FALSE(screen());
    EXPECT_EQ(app->quits, 0);

    tapQuit(*bar);
    ASSERT_TRUE(screen());
    // The test still holds the old screen, so a different pointer proves that a new one was made.
    EXPECT_NE(screen(), shown);
}

TEST_F(QuitScreenTest, YesDuringTheFadeOutStillQuits) {
    host.advanceMs(1000);
    tapScreen("no");
    host.advanceMs(300);
    tapScreen("yes");
    EXPECT_EQ(app->quits, 1);
    EXPECT_TRUE(platform::Application::exitRequested());
}

TEST_F(QuitScreenTest, NoDuringTheFadeInTurnsBackFromWhereTheScreenStands) {
    host.advanceMs(200);
    // The fade-out must start from this value; starting from full alpha would make the screen
    // flash up first.
    const double partway = shown->alpha();
    EXPECT_GT(partway, 0);
    tapScreen("no");
    host.advanceMs(100);
    EXPECT_LT(shown->alpha(), partway);
    host.advanceMs(1000);
    EXPECT_FALSE(screen());
}

TEST_F(QuitScreenTest, ASecondNoRestartsTheFadeOutWithoutASecondRemoval) {
    int hidden = 0;
    shown->platform::EventDispatcher::addEventListener("deactivate", [&](platform::Event&) { ++hidden; });
    host.advanceMs(1000);
    tapScreen("no");
    host.advanceMs(500);
    tapScreen("no");
    host.advanceMs(500);
    // By now 1002 ms have passed since the first no but only 501 since the second, so the first
    // fade's end at 800 ms no longer takes the screen away.
    EXPECT_EQ(shown->parent(), app);  // the second fade runs its full 0.8 s from where it stood
    host.advanceMs(500);
    EXPECT_EQ(shown->parent(), nullptr);
    // Two taps on no still lead to one deactivation, as the replaced fade does not report an end
    // of its own.
    EXPECT_EQ(hidden, 1);
}

TEST_F(QuitScreenTest, AStopOfAllTweensDuringTheFadeOutLeavesTheScreenUntilNoIsTappedAgain) {
    host.advanceMs(1000);
    tapScreen("no");
    host.advanceMs(300);
    // Killing a tween does not run what waits for its end, and the removal is one of those things.
    platform::Tween::killAll();
    host.advanceMs(2000);
    EXPECT_EQ(screen(), shown);  // its fade never ends, so it is never taken away
    tapQuit(*bar);
    // A tap on the quit button while a screen still stands does not put another on top.
    EXPECT_EQ(screensShown(), 1);
    tapScreen("no");
    host.advanceMs(1000);
    EXPECT_FALSE(screen());
}

TEST_F(QuitScreenTest, TheScreensSetUpRunsAgainAtEveryArrivalWithoutASecondListener) {
    host.advanceMs(1000);
    app->removeChild(shown);
    app->addChild(shown);  // activated again and fading in again towards the same end
    host.advanceMs(1000);
    EXPECT_DOUBLE_EQ(shown->alpha(), 1);
    int quits = 0;
    auto yes = shown->getChildByName("yes");
    // Counts the clicks of the button itself: one click against one quit shows that the screen
    // reacted once.
    yes->platform::EventDispatcher::addEventListener("btnClicked", [&](platform::Event&) { ++quits; });
    tapScreen("yes");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(app->quits, 1);  // one listener of the screen's, not two
}

}  // namespace
