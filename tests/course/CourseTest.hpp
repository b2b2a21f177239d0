#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "course/CourseDriver.hpp"
#include "course/FixtureInstallation.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/display/titlebar/Titlebar.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/display/titlebar/modes/ModeStorytime.hpp"

namespace course_test {

// A fresh course on the headless host for each test, over the build's installation folder.
class CourseTest : public ::testing::Test {
protected:
    void SetUp() override { driver = std::make_unique<CourseDriver>(options()); }
    void TearDown() override {
        if (driver) {
            for (const auto& error : driver->uncaughtErrors()) ADD_FAILURE() << "uncaught: " << error;
        }
        driver.reset();
    }
    virtual CourseDriver::Options options() const { return CourseDriver::Options(); }

    // Started, intro skipped, home menu on show and settled.
    void startAtHome() {
        driver->start();
        driver->skipIntro();
        ASSERT_EQ(driver->moviePath(), home());
    }
    static std::string home() { return "externalSWF/root.json"; }
    static std::string movie(const std::string& folder) {
        return folder.empty() ? home() : "externalSWF/" + folder + "/root.json";
    }

    // Opens the movie from home and lets it settle, the sounds so far forgotten; its components of type T.
    template <class T>
    std::vector<std::shared_ptr<T>> openSettled(const std::string& folder) {
        startAtHome();
        if (!driver->open(movie(folder))) {
            ADD_FAILURE() << movie(folder) << " did not open";
            return {};
        }
        driver->settle();
        auto found = driver->findAll<T>();
        driver->clearSounds();
        return found;
    }

    // The bar's page audio player, when the bar has one.
    std::shared_ptr<vu::tamble::display::components::audioplayer::TambleAudioPlayer> player() const {
        auto bar = std::dynamic_pointer_cast<vu::tamble::display::buttonbar::TambleButtonBar>(driver->bar());
        return bar ? bar->getAudioPlayer() : nullptr;
    }
    // Whether a sound whose path holds `file` was stopped since the sounds were last cleared.
    bool stopped(const std::string& file) const {
        const auto& log = driver->soundLog();
        return std::any_of(log.begin(), log.end(), [&](const platform::Mixer::LogEntry& e) {
            return e.kind == platform::Mixer::LogEntry::Kind::Stopped && e.path.find(file) != std::string::npos;
        });
    }

    // Every menu of the course by its folder ("" is home).
    static std::vector<std::string> menuFolders() {
        std::vector<std::string> folders = {
            "",        "{Extra Check}", "{Games}",        "{Picture Dictionary}",   "{Review}",
            "{Songs}", "{Storytime}",   "{The Alphabet}", "{Extra Check}/Lesson 1", "{Extra Check}/Lesson 2"};
        for (int n = 1; n <= 3; ++n) {
            folders.push_back("{Review}/Review " + std::to_string(n));
            folders.push_back("{Storytime}/Storytime " + std::to_string(n));
        }
        for (int unit = 1; unit <= 13; ++unit) {
            const std::string folder = "{Unit " + std::to_string(unit) + "}";
            folders.push_back(folder);
            for (int l = 1; l <= 3; ++l) folders.push_back(folder + "/Lesson " + std::to_string(l));
        }
        return folders;
    }

    // The menu buttons of the movie on show, in display order.
    std::vector<std::shared_ptr<orvo::vellix::interfaces::INavigationButton>> menuButtons() const {
        std::vector<std::shared_ptr<orvo::vellix::interfaces::INavigationButton>> found;
        auto shown = std::dynamic_pointer_cast<platform::DisplayObject>(driver->movie());
        if (!shown) return found;
        for (const auto& button : driver->findAll<orvo::vellix::interfaces::INavigationButton>()) {
            auto object = std::dynamic_pointer_cast<platform::DisplayObject>(button);
            for (auto at = object ? object->parent() : nullptr; at; at = at->parent())
                if (at == shown) {
                    found.push_back(button);
                    break;
                }
        }
        return found;
    }
    static platform::DisplayObject& displayOf(
        const std::shared_ptr<orvo::vellix::interfaces::INavigationButton>& button) {
        return dynamic_cast<platform::DisplayObject&>(*button);
    }
    // The bar's navigation buttons on show, leaving out the sub-menu and anything else the bar holds.
    std::vector<int> navigationButtons() const {
        using orvo::vellix::consts::ButtonBarButtons;
        std::vector<int> shown;
        for (int id : driver->barButtons())
            if (id != ButtonBarButtons::WORDLIST && id >= ButtonBarButtons::HOME &&
                id <= ButtonBarButtons::AUDIOPLAYER)
                shown.push_back(id);
        return shown;
    }
    // The title texts on show; the storytime look has lettering of its own but no title, so it reads as
    // "(storytime)".
    std::vector<std::string> title() const {
        auto bar = std::dynamic_pointer_cast<orvo::vellix::display::titlebar::Titlebar>(driver->titleBar());
        if (bar && std::dynamic_pointer_cast<vu::tamble::display::titlebar::modes::ModeStorytime>(
                       bar->currentMode()))
            return {"(storytime)"};
        return driver->titleTexts();
    }
    // Waits until the menu's last button is on show and answers taps.
    bool waitForMenu(double limitMs = 6000) {
        return driver->waitFor(
            [&] {
                auto buttons = menuButtons();
                return !buttons.empty() && CourseDriver::isShown(displayOf(buttons.back()));
            },
            limitMs);
    }

    std::unique_ptr<CourseDriver> driver;
};

// A course test over the fixture movies beside the built course (see FixtureInstallation.hpp).
template <class Base>
class OnFixtures : public Base {
protected:
    CourseDriver::Options options() const override {
        CourseDriver::Options o;
        o.installation = fixtureInstallation();
        return o;
    }
};

}  // namespace course_test
