#include <gtest/gtest.h>

#include "course/CourseTest.hpp"
#include "course/FixtureInstallation.hpp"
#include "orvo/display/video/VideoManager.hpp"
#include "orvo/vellix/containers/MasterContainer.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/display/Stage.hpp"

namespace course_test {
namespace {

using orvo::display::video::VideoManager;

class StartUp : public CourseTest {};

TEST_F(StartUp, TheIntroPlaysFullScreenAndOneTapOpensTheHomeMovie) {
    driver->start();
    driver->advanceMs(300);
    // The intro covers the stage; the application's own display is hidden behind it.
    ASSERT_TRUE(VideoManager::viewport());
    EXPECT_TRUE(VideoManager::isFullScreen());
    EXPECT_FALSE(driver->document()->visible());
    EXPECT_EQ(driver->movie(), nullptr);

    driver->tap(platform::Point{100, 700});
    EXPECT_TRUE(driver->document()->visible());
    EXPECT_FALSE(VideoManager::viewport());
    ASSERT_TRUE(driver->waitFor([&] { return driver->movie() != nullptr; }));
    EXPECT_EQ(driver->moviePath(), home());
    EXPECT_EQ(driver->page(), 1);

    // A later tap does not end the intro again: one container, one home movie.
    driver->tap(platform::Point{100, 700});
    driver->settle();
    EXPECT_EQ(driver->findAll<orvo::vellix::containers::MasterContainer>().size(), 1u);
    EXPECT_EQ(driver->moviePath(), home());
}

TEST_F(StartUp, ContentMoviesLeaveTheApplicationsSettingsInForce) {
    startAtHome();
    ASSERT_TRUE(driver->open(movie("{Unit 1}")));
    // A fresh table would have lost what the application wrote at its start.
    using orvo::vellix::utils::AppPropsManager;
    EXPECT_EQ(AppPropsManager::getProp("main").asObject(),
              std::static_pointer_cast<platform::Object>(driver->document()));
    EXPECT_EQ(AppPropsManager::getProp("stageRef").asObject(),
              std::shared_ptr<platform::Object>(driver->host().stagePtr()));
    EXPECT_EQ(AppPropsManager::getProp("currentSWFPath").asText(), movie("{Unit 1}"));
}

TEST_F(StartUp, TheIntroEndsByItselfWhenTheVideoIsOver) {
    driver->start();
    ASSERT_TRUE(driver->waitFor([&] { return driver->movie() != nullptr; }, 60000));
    EXPECT_TRUE(driver->document()->visible());
    EXPECT_EQ(driver->moviePath(), home());
}

// A tap before the video has even started ends the intro for good: the start that was pending never comes.
TEST_F(StartUp, ATapBeforeTheVideoStartsEndsTheIntroForGood) {
    driver->start();
    driver->advanceTicks(1);
    ASSERT_TRUE(VideoManager::viewport());
    driver->tap(platform::Point{512, 384});
    ASSERT_TRUE(driver->waitFor([&] { return driver->movie() != nullptr; }));
    driver->advanceMs(1000);
    EXPECT_FALSE(VideoManager::viewport());
    EXPECT_TRUE(driver->document()->visible());
    EXPECT_EQ(driver->moviePath(), home());
}

class StartUpWithoutIntroVideo : public CourseTest {
protected:
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        o.installation = fixtureInstallation(false);
        return o;
    }
};

// Nothing to play: the intro is skipped instead of a plain screen waiting for a tap, and a tap then changes
// nothing.
TEST_F(StartUpWithoutIntroVideo, TheIntroIsSkippedAndALaterTapChangesNothing) {
    driver->start();
    EXPECT_TRUE(driver->waitFor([&] { return driver->movie() != nullptr; }, 2000));
    EXPECT_TRUE(driver->document()->visible());
    EXPECT_EQ(driver->moviePath(), home());
    driver->tap(platform::Point{512, 384});
    driver->settle();
    EXPECT_EQ(driver->findAll<orvo::vellix::containers::MasterContainer>().size(), 1u);
    EXPECT_EQ(driver->moviePath(), home());
}

}  // namespace
}  // namespace course_test
