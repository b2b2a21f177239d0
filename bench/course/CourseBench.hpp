#pragma once

// What the course benchmarks share: drawing a frame as the window would, and getting past the intro.
#include <benchmark/benchmark.h>

#include "course/CourseDriver.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"

namespace course_bench {

// Brings the stage's picture up to date, as the window does each frame.
inline void renderFrame(course_test::CourseDriver& driver) {
    benchmark::DoNotOptimize(driver.host().renderer().render(driver.host().stage()));
}

// Started with the intro skipped, so the home menu is on its way.
inline void startAtHome(course_test::CourseDriver& driver) {
    driver.start();
    driver.skipIntro();
}

}  // namespace course_bench
