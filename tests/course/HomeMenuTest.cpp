/*
 * Drives the home page through the course driver and checks its menu of seventeen buttons: when
 * each one appears, that a hidden one ignores taps, which section each opens and which artwork
 * frame it shows. The two timing tests start the driver themselves and tap once to bring on the
 * first movie, since they measure from the moment it is there. The other two begin with
 * startAtHome(). Buttons are addressed by their position in menuButtons(), so that order matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "course/CourseTest.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/display/TextField.hpp"
#include "vu/tamble/containers/menus/home/HomeNaviButton.hpp"
#include "vu/tamble/containers/menus/home/HomeUnitButton.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;

// One frame at 24 frames a second, about 41.7 ms: the unit of tolerance for the reveal times.
constexpr double FRAME_MS = 1000.0 / 24;

class HomeMenu : public CourseTest {};

TEST_F(HomeMenu, RevealsItsSeventeenButtonsOneEvery200MsFromTheStartOfThePage) {
    driver->start();
    driver->advanceTicks(1);
    driver->tap(platform::Point{512, 384});
    ASSERT_TRUE(driver->waitFor([&] { return driver->movie() != nullptr; }));
    double shownAt = driver->nowMs();
    auto buttons = menuButtons();
    ASSERT_EQ(buttons.size(), 17u);
    // -1 marks a button not seen yet. The loop ends when the last button has a time, or after 5000
    // ms; the last is due at 17 * 200 = 3400 ms.
    std::vector<double> revealed(buttons.size(), -1);
    while (revealed.back() < 0 && driver->nowMs() < shownAt + 5000) {
        for (size_t k = 0; k < buttons.size(); ++k)
            if (revealed[k] < 0 && CourseDriver::isShown(displayOf(buttons[k])))
                revealed[k] = driver->nowMs();
        driver->advanceTicks(1);
    }
    for (size_t k = 0; k < revealed.size(); ++k) {
        // Button 1 is due at 200 ms and may be seen from about 158 to 283 ms: one frame early, two
        // frames late.
        double expected = 200.0 * static_cast<double>(k + 1);
        ASSERT_GE(revealed[k], 0) << "button " << k + 1 << " never appeared";
        EXPECT_GE(revealed[k] - shownAt, expected - FRAME_MS) << "button " << k + 1;
        EXPECT_LE(revealed[k] - shownAt, expected + 2 * FRAME_MS) << "button " << k + 1;
    }
}

TEST_F(HomeMenu, AButtonNotYetRevealedIgnoresTaps) {
    driver->start();
    driver->advanceTicks(1);
    driver->tap(platform::Point{512, 384});
    ASSERT_TRUE(driver->waitFor([&] { return driver->movie() != nullptr; }));
    auto last = menuButtons().back();
    // Taken while the button is still hidden, so that the same point can be tapped before and
    // after its reveal.
    platform::Point where = platform::HeadlessHost::centreOnStage(displayOf(last));
    driver->advanceMs(100);
    driver->tap(where);
    driver->settle(400);
    EXPECT_EQ(driver->moviePath(), home());
    ASSERT_TRUE(waitForMenu());
    // The same point now opens the section, which shows that the first tap hit the right place and
    // failed only because it came too early.
    driver->tap(where);
    EXPECT_TRUE(driver->waitForMovie(movie("{The Alphabet}")));
}

// What a section shows once its home button has opened it.
struct Section {
    std::vector<int> bar;
    std::vector<std::string> title;
};

TEST_F(HomeMenu, EachButtonOpensItsSectionAndTheBarsHomeButtonLeadsBack) {
    startAtHome();
    EXPECT_TRUE(navigationButtons().empty());
    EXPECT_TRUE(title().empty());
    platform::Value paths = orvo::vellix::utils::AppPropsManager::getProp("HOME_MENU_PATHS");
    ASSERT_TRUE(paths.isList());
    const std::vector<int> homeOnly = {ButtonBarButtons::HOME};
    auto sectionOf = [&](const std::string& folder) -> Section {
        // Cutting the first and last character drops the braces: "{Unit 3}" gives the title "Unit
        // 3".
        if (folder.rfind("{Unit ", 0) == 0) return {homeOnly, {folder.substr(1, folder.size() - 2)}};
        if (folder == "{Storytime}") return {homeOnly, {"(storytime)"}};
        if (folder == "{The Alphabet}")
            return {{ButtonBarButtons::HOME, ButtonBarButtons::BACK}, {"The Alphabet"}};
        return {homeOnly, {folder.substr(1, folder.size() - 2)}};
    };
    // k indexes both the path list and the buttons, so HOME_MENU_PATHS must follow the order of
    // the menu.
    for (size_t k = 0; k < 17; ++k) {
        const std::string folder = paths.asList()[k].asText();
        SCOPED_TRACE(folder);
        ASSERT_TRUE(waitForMenu());
        auto buttons = menuButtons();
        ASSERT_EQ(buttons.size(), 17u);
        driver->tap(displayOf(buttons[k]));
        ASSERT_TRUE(driver->waitForMovie(movie(folder)));
        driver->settle();
        Section expected = sectionOf(folder);
        EXPECT_EQ(navigationButtons(), expected.bar);
        EXPECT_EQ(title(), expected.title);
        driver->tapBarButton(ButtonBarButtons::HOME);
        ASSERT_TRUE(driver->waitForMovie(home()));
    }
}

// The course's home artwork: unit button n on frame n with its number as text, then the section buttons on
// frames 1 to 4.
TEST_F(HomeMenu, UnitButtonsShowTheirFrameAndNumberAndSectionButtonsTheirOwnFrames) {
    using vu::tamble::containers::menus::home::HomeNaviButton;
    using vu::tamble::containers::menus::home::HomeUnitButton;
    startAtHome();
    auto buttons = menuButtons();
    ASSERT_EQ(buttons.size(), 17u);
    for (size_t k = 0; k < buttons.size(); ++k) {
        SCOPED_TRACE("button " + std::to_string(k + 1));
        auto button = std::dynamic_pointer_cast<HomeNaviButton>(buttons[k]);
        ASSERT_TRUE(button);
        auto unit = std::dynamic_pointer_cast<HomeUnitButton>(button);
        EXPECT_EQ(unit != nullptr, k < 13);
        // Frames start again after the units: k = 12 is on frame 13, k = 13 on frame 1 and k = 16
        // on frame 4.
        EXPECT_EQ(button->currentFrame(), k < 13 ? static_cast<int>(k) + 1 : static_cast<int>(k) - 12);
        if (!unit) continue;
        auto number = unit->getFirstChildOfType<platform::TextField>();
        ASSERT_TRUE(number);
        EXPECT_EQ(number->text(), std::to_string(k + 1));
    }
}

}  // namespace
}  // namespace course_test
