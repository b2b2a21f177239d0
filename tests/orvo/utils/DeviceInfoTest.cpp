/*
 * Checks how the system name, desktop flag, touch support and tablet size are derived from device
 * data that the tests override. Some answers are remembered in static state while others are
 * worked out anew, so the order of overrides and resets decides what a test sees.
 */
#include "orvo/utils/DeviceInfo.hpp"

#include <gtest/gtest.h>

#include "platform/host/Application.hpp"

namespace {

using orvo::utils::DeviceInfo;

class DeviceInfoTest : public ::testing::Test {
protected:
    // Answers remembered by an earlier test would hide the device set up in this one.
    void SetUp() override { DeviceInfo::reset(); }
    void TearDown() override {
        DeviceInfo::reset();
        // The overridden device is held by the application, apart from the remembered answers, and
        // needs its own reset.
        platform::Application::reset();
    }
    static void device(const std::string& manufacturer, platform::TouchscreenType touch,
                       platform::KeyboardType keys, double dpi = 96) {
        platform::DeviceInfo info;
        info.manufacturer = manufacturer;
        info.touchscreen = touch;
        info.physicalKeyboard = keys;
        info.screenDpi = dpi;
        platform::Application::overrideDeviceInfo(info);
    }
};

TEST_F(DeviceInfoTest, SystemNameIsTheFirstFoundInTheManufacturerText) {
    using platform::KeyboardType;
    using platform::TouchscreenType;
    struct Case {
        const char* manufacturer;
        std::optional<std::string> os;
        bool desktop;
    };
    const Case cases[] = {
        {"Generic Windows", "Windows", true},
        {"Macintosh", "Macintosh", true},
        {"Tablet iOS", "iOS", false},
        {"Android Linux", "Android", false},
        {"Windows on Android", "Windows", true},  // tried in the order Windows, Macintosh, iOS, Android
        {"Linux", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manufacturer);
        // Without this the name found for the first case would be returned for all the later ones.
        DeviceInfo::reset();
        device(c.manufacturer, TouchscreenType::None, KeyboardType::Any);
        EXPECT_EQ(DeviceInfo::os(), c.os);
        EXPECT_EQ(DeviceInfo::isDesktop(), c.desktop);
    }
}

TEST_F(DeviceInfoTest, TheNameFoundIsRememberedButNoneIsNot) {
    device("Linux", platform::TouchscreenType::None, platform::KeyboardType::Any);
    EXPECT_EQ(DeviceInfo::os(), std::nullopt);
    // The failed lookup for "Linux" was not stored, so this device is examined afresh and its name
    // is the one that sticks.
    device("Android", platform::TouchscreenType::Any, platform::KeyboardType::None);
    EXPECT_EQ(DeviceInfo::os(), "Android");
    device("Windows", platform::TouchscreenType::None, platform::KeyboardType::Any);
    EXPECT_EQ(DeviceInfo::os(), "Android");
}

TEST_F(DeviceInfoTest, TouchMeansATouchScreenOrNoPhysicalKeyboard) {
    using platform::KeyboardType;
    using platform::TouchscreenType;
    struct Case {
        TouchscreenType touch;
        KeyboardType keys;
        bool touchDevice;
    };
    // No reset between the cases: unlike the system name, the touch answer must follow each new
    // device.
    for (const Case c : {Case{TouchscreenType::None, KeyboardType::Any, false},
                         Case{TouchscreenType::Any, KeyboardType::Any, true},
                         Case{TouchscreenType::None, KeyboardType::None, true}}) {
        device("Windows", c.touch, c.keys);
        EXPECT_EQ(DeviceInfo::hasTouchscreen(), c.touchDevice);
    }
}

TEST_F(DeviceInfoTest, TabletDiagonalIsWorkedOutOnceAndNoIdentifierIsCollected) {
    device("Android", platform::TouchscreenType::Any, platform::KeyboardType::None, 100);
    EXPECT_FALSE(DeviceInfo::isTablet(480, 480));    // 6.79 inches
    // 2048 by 1536 has a diagonal of 2560 pixels, 25.6 inches at 100 dpi, and would pass as a
    // tablet if it were worked out again.
    EXPECT_FALSE(DeviceInfo::isTablet(2048, 1536));  // remembered: the sizes are ignored now
    DeviceInfo::reset();
    // The square root of 552² + 414² is 690, and 690 / 100 = 6.9, a size that already counts as a
    // tablet.
    EXPECT_TRUE(DeviceInfo::isTablet(552, 414));  // exactly 6.9
    EXPECT_EQ(DeviceInfo::udid(), "");
}

}  // namespace
