#pragma once

// Shared set-up of the menu tests: the headless host, every layer's classes, the course's settings, a
// small component library, and pages holding a menu placeholder as the content writes them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvo/vellix/interfaces/IMasterContainer.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/MovieDescription.hpp"

namespace menus_test {

using Strings = std::vector<std::string>;

// The master container as the navigation service sees it.
class FakeContainer : public orvo::vellix::interfaces::IMasterContainer {
public:
    void setSWF(const std::shared_ptr<orvo::vellix::interfaces::IExternalSWF>&) override {}
    void removeSWF() override {}
};

// One editor-placed button inside a menu placeholder: its class, and the frames of its look.
struct EditorButton {
    std::string className;
    int frames = 1;
};

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture();
    ~MenuFixture() override;

    // The movie now shown, as menus read it to form their relative paths.
    static void showing(const std::string& moviePath);

    // A page whose one placeholder places the menu `type` (a component identifier) with the given buttons
    // as its editor-placed children; returns the menu. Each button holds a 120 by 80 picture about its
    // centre and a text field; `frames` looks.
    std::shared_ptr<platform::TimelineClip> placeEditorMenu(const std::string& type,
                                                            const std::vector<EditorButton>& buttons);
    // A page whose menu placeholder holds a background picture first, then nested placeholders of
    // `buttonType`, each with `buttonJson` as the symbol of its placeholder.
    std::shared_ptr<platform::TimelineClip> placeNestedMenu(const std::string& type,
                                                            const std::string& buttonType,
                                                            bool buttonIsController, int count,
                                                            double buttonScale = 1);
    // Parses the page, puts it on the stage, runs its scripts; returns the first child that is a menu.
    std::shared_ptr<platform::TimelineClip> showPage(const std::string& json);

    // The menu's navigation buttons in display order.
    static std::vector<std::shared_ptr<orvo::vellix::interfaces::INavigationButton>> buttonsOf(
        const platform::TimelineClip& menu);
    static std::shared_ptr<platform::DisplayObject> asObject(
        const std::shared_ptr<orvo::vellix::interfaces::INavigationButton>& button);
    // The text of the object's first text field; "<none>" without one.
    static std::string label(const std::shared_ptr<orvo::vellix::interfaces::INavigationButton>& button);

    // Taps the centre of the button and returns the movie it asked for ("" when none).
    std::string tapAndTakeRequest(const std::shared_ptr<orvo::vellix::interfaces::INavigationButton>& button);
    // Moves the clock on to `ms` after the menu's set-up time.
    void at(double ms) { host.advanceMs(setUpAt + ms - host.nowMs()); }

    platform::HeadlessHost host;
    std::shared_ptr<FakeContainer> container = std::make_shared<FakeContainer>();
    std::vector<std::unique_ptr<platform::MovieDescription>> movies;
    std::vector<std::shared_ptr<platform::TimelineClip>> pages;
    Strings requests;  // movies asked for (each fails to load here, being absent)
    Strings errors;    // logged errors
    double setUpAt = 0;

private:
    platform::Log::Sink previousSink;
};

}  // namespace menus_test
