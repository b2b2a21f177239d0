/*
 * Follows a screen from the moment it is added until it leaves the application object, which the
 * manager finds through the application properties. Screens write each stage of their life to a
 * journal. Removal takes two steps: removeScreen() starts the hide animation, and only the
 * screen's own "deactivate" event takes it off. Until then it counts as active and further screens
 * are ignored.
 */
#include "orvo/vellix/utils/ScreensManager.hpp"

#include <gtest/gtest.h>

#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/display/core/CoreMCFixture.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"

namespace {

using orvo::display::core::CoreMC;
using orvo::vellix::utils::AppPropsManager;
using orvo::vellix::utils::ScreensManager;

// The animations only leave a note and never finish by themselves, so a test decides when hiding
// ends.
class Screen : public orvo_test::Probe, public orvo::display::behaviours::interfaces::IAnimatable {
public:
    void activate() override {
        Probe::activate();
        note("activate");
    }
    void animationInit() override { note("show"); }
    void animationTerminate() override { note("hide"); }
};

// Gives the same value for every property name and ignores writes, which is enough to supply the
// main object.
class MainProps : public orvo::vellix::interfaces::IProps {
public:
    platform::Value main;
    platform::Value getProp(const std::string&) const override { return main; }
    void setProp(const std::string&, platform::Value) override {}
};

class ScreensManagerTest : public orvo_test::CoreMCFixture {
protected:
    ScreensManagerTest() {
        ScreensManager::reset();
        AppPropsManager::reset();
        app = CoreMC::make<orvo_test::Probe>();
        // With one child already present, the check that a screen goes on top has something to
        // compare with.
        app->addChild(CoreMC::make<orvo_test::Probe>());
        stage->addChild(app);
        auto props = std::make_shared<MainProps>();
        props->main = platform::Value(std::shared_ptr<platform::Object>(app));
        AppPropsManager::setPropsObject(props);
        // Setting up the objects may leave notes of its own; they are dropped so that journals
        // start with the screen.
        journal.clear();
    }
    ~ScreensManagerTest() override {
        ScreensManager::reset();
        AppPropsManager::reset();
    }
    void addQuitScreen() {
        ScreensManager::addScreen([] {
            auto s = CoreMC::make<Screen>();
            s->setName("quit");
            return s;
        });
    }
    std::shared_ptr<orvo_test::Probe> app;
};

TEST_F(ScreensManagerTest, OneScreenAtATimeUntilItReportsTheEndOfItsHideAnimation) {
    addQuitScreen();
    auto screen = ScreensManager::activeScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(app->getChildAt(app->numChildren() - 1), screen);  // on top of everything
    EXPECT_EQ(journal, (std::vector<std::string>{"quit:init(event)", "quit:activate", "quit:show"}));

    addQuitScreen();  // shown: ignored
    EXPECT_EQ(ScreensManager::activeScreen(), screen);
    journal.clear();
    ScreensManager::removeScreen();
    addQuitScreen();                 // hiding: ignored too
    ScreensManager::removeScreen();  // hiding again: the animation starts once more
    EXPECT_EQ(journal, (std::vector<std::string>{"quit:hide", "quit:hide"}));
    EXPECT_EQ(screen->parent(), app);

    journal.clear();
    // Plays the part of a hide animation that has ended.
    screen->dispatchEvent(platform::Event("deactivate"));
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"quit:destroy"}));
    EXPECT_EQ(ScreensManager::activeScreen(), nullptr);

    addQuitScreen();
    EXPECT_NE(ScreensManager::activeScreen(), nullptr);
    // The old screen is still held by this test, so the new one cannot have been given its
    // address.
    EXPECT_NE(ScreensManager::activeScreen(), screen);
}

TEST_F(ScreensManagerTest, RemovingWithNoScreenDoesNothing) {
    EXPECT_NO_THROW(ScreensManager::removeScreen());
    // The one child is that added by the fixture.
    EXPECT_EQ(app->numChildren(), 1);
}

}  // namespace
