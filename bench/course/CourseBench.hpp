#pragma once

// What the course benchmarks share: drawing a frame as the window would, getting past the intro, and
// finding a menu's button.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "course/CourseDriver.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"

namespace course_bench {

// Brings the stage's picture up to date, as the window does each frame.
inline void renderFrame(course_test::CourseDriver& driver) {
    benchmark::DoNotOptimize(driver.host().renderer().render(driver.host().stage()));
}

// One frame (timers, timeline, tweens and, when drawn, the render): its real time in seconds.
inline double frameSeconds(course_test::CourseDriver& driver, bool drawn = true) {
    auto begin = std::chrono::steady_clock::now();
    driver.advanceTicks(1);
    if (drawn) renderFrame(driver);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Started with the intro skipped, so the home menu is on its way.
inline void startAtHome(course_test::CourseDriver& driver) {
    driver.start();
    driver.skipIntro();
}

// The button of the menu on show that leads to `path`, once it is shown; null if it never comes.
inline std::shared_ptr<platform::DisplayObject> shownButtonTo(course_test::CourseDriver& driver,
                                                              const std::string& path) {
    std::shared_ptr<platform::DisplayObject> found;
    driver.waitFor([&] {
        for (const auto& b : driver.findAll<orvo::vellix::interfaces::INavigationButton>()) {
            auto object = std::dynamic_pointer_cast<platform::DisplayObject>(b);
            if (object && b->pathToNavigate() == path && course_test::CourseDriver::isShown(*object))
                found = object;
        }
        return found != nullptr;
    });
    return found;
}

}  // namespace course_bench
