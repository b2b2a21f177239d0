/*
 * Pins down when a title bar picks its mode and what its quit button does. The bars are made
 * through the class registry or by showMovie and then shown under app. The tests read the shared
 * journal, whose "resolve" and "apply" lines show what ran and in which order, as well as the
 * bar's mode and the screens on show. The last suite repeats the quit button checks with a touch
 * screen.
 */
#include "orvo/vellix/display/titlebar/Titlebar.hpp"

#include <gtest/gtest.h>

#include "orvo/vellix/display/titlebar/TitlebarFixture.hpp"

namespace {

using titlebar_test::journal;
using titlebar_test::TitlebarFixture;
using Strings = std::vector<std::string>;

class TitlebarTest : public TitlebarFixture {};

TEST_F(TitlebarTest, ResolvesItsModeOnceFromItsMoviesPathWhenFirstOnTheStage) {
    auto bar = std::dynamic_pointer_cast<titlebar_test::TestTitlebar>(
        platform::ClassRegistry::instance().create("test.Titlebar"));
    bar->setName("bar");
    EXPECT_TRUE(journal().empty());  // nothing resolved off the stage
    auto movie = orvo::display::core::CoreMC::make<titlebar_test::TestMovie>();
    // The path must be set before the bar goes in: adding the bar to a movie on the stage resolves
    // the mode at once, and the journal line carries the path as it stands then.
    movie->moviePath = "externalSWF/{Unit 2}/Lesson 1/root.json";
    app->addChild(movie);
    movie->addChild(bar);
    EXPECT_EQ(journal(), (Strings{"resolve externalSWF/{Unit 2}/Lesson 1/root.json",
                                  "apply bar externalSWF/{Unit 2}/Lesson 1/root.json"}));
    ASSERT_TRUE(bar->currentMode());

    // Shown again (a cached movie): the mode it has stays.
    auto mode = bar->currentMode();
    movie->removeChild(bar);
    movie->addChild(bar);
    // Still the two lines of the first showing; a second resolve or apply would make the count 3
    // or 4.
    EXPECT_EQ(journal().size(), 2u);
    EXPECT_EQ(bar->currentMode(), mode);
}

TEST_F(TitlebarTest, EachMoviesTitleBarShowsTheModeOfItsOwnMovie) {
    auto first = showMovie("externalSWF/{Songs}/root.json");
    auto second = showMovie("externalSWF/{Games}/root.json");
    EXPECT_EQ(journal(),
              (Strings{"resolve externalSWF/{Songs}/root.json", "apply bar externalSWF/{Songs}/root.json",
                       "resolve externalSWF/{Games}/root.json", "apply bar externalSWF/{Games}/root.json"}));
    EXPECT_NE(first->currentMode(), second->currentMode());
}

TEST_F(TitlebarTest, OutsideAContentMovieItResolvesAnEmptyPath) {
    auto bar = platform::ClassRegistry::instance().create("test.Titlebar");
    app->addChild(std::dynamic_pointer_cast<platform::DisplayObject>(bar));
    // Nothing follows the space because the path is empty. Just the first line is compared, so
    // whatever comes after it is left open.
    EXPECT_EQ(journal().front(), "resolve ");
}

TEST_F(TitlebarTest, WithoutATouchScreenTheQuitButtonOpensOneQuitScreenOnTopOfTheApplication) {
    auto bar = showMovie("externalSWF/root.json");
    ASSERT_TRUE(bar->quitButton);
    EXPECT_TRUE(bar->quitButton->visible());
    tapQuit(*bar);
    auto shown = screen();
    ASSERT_TRUE(shown);
    // The last index is the top of the stacking order, so this proves that nothing covers the
    // screen.
    EXPECT_EQ(app->getChildAt(app->numChildren() - 1), shown);
    // A second tap straight after, and a direct request, still leave one screen.
    tapQuit(*bar);
    // This request goes round the button, so the limit of one screen has to hold in ScreensManager
    // as well.
    orvo::vellix::utils::ScreensManager::addScreen(
        orvo::vellix::display::screens::Screen::classNamed("test.QuitScreen"));
    EXPECT_EQ(screensShown(), 1);
    EXPECT_EQ(screen(), shown);
}

TEST_F(TitlebarTest, ATitleBarWithoutResolverKeepsItsFirstLook) {
    auto bar = std::dynamic_pointer_cast<orvo::vellix::display::titlebar::Titlebar>(
        platform::ClassRegistry::instance().create("test.BareTitlebar"));
    app->addChild(bar);
    EXPECT_FALSE(bar->currentMode());
    bar->setMode(nullptr);  // no mode to apply
    EXPECT_FALSE(bar->currentMode());
}

class TouchTitlebarTest : public TitlebarFixture {
protected:
    TouchTitlebarTest() : TitlebarFixture(true) {}
};

TEST_F(TouchTitlebarTest, OnATouchScreenTheQuitButtonIsHiddenInEveryMovieAndOpensNothing) {
    for (const char* path : {"externalSWF/root.json", "externalSWF/{Unit 1}/Lesson 2/root.json"}) {
        auto bar = showMovie(path);
        ASSERT_TRUE(bar->quitButton);
        EXPECT_FALSE(bar->quitButton->visible()) << path;
        // The event is sent directly, without tapQuit, so the check covers the missing listener
        // and not just the hidden button.
        bar->quitButton->dispatchEvent(platform::Event("btnClicked"));  // nobody listens to it
        EXPECT_FALSE(screen()) << path;
        EXPECT_EQ(screensShown(), 0);
    }
}

}  // namespace
