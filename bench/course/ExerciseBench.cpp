// The busiest exercise pages on the headless host over the build's installation folder: the cost of one
// frame while a pick's glow is on, and the switch from the lesson menu to the exercise. Every figure is real
// time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CourseBench.hpp"
#include "course/CourseDriver.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithSolution.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceExercise.hpp"

namespace {

using course_bench::frameSeconds;
using course_bench::renderFrame;
using course_bench::shownButtonTo;
using course_bench::startAtHome;
using course_test::CourseDriver;
using vu::tamble::containers::exercises::multiplechoice::MChoice;
using vu::tamble::containers::exercises::multiplechoice::MChoiceExercise;

// Unit 4's page holds the most choices: six rows of six, with six sound buttons; Unit 12's the most
// areas: seventeen letters to colour.
const std::string CHOICES_UNIT = "{Unit 4}";
const std::string AREAS_UNIT = "{Unit 12}";
const std::string* const UNITS[] = {&CHOICES_UNIT, &AREAS_UNIT};

std::string exercisePath(const std::string& unit) {
    return "externalSWF/" + unit + "/Lesson 3/Activity 1/root.json";
}
std::string menuPath(const std::string& unit) {
    return "externalSWF/" + unit + "/Lesson 3/root.json";
}

// One frame (timers, timeline, tweens, render) while a wrong pick glows red; whenever the glow is over the
// choice is picked again, outside the measured time.
void BM_ChoicesFrameWhileAPickGlows(benchmark::State& state) {
    CourseDriver driver;
    startAtHome(driver);
    if (!driver.open(exercisePath(CHOICES_UNIT))) return state.SkipWithError("the exercise never came");
    driver.settle();
    auto exercises = driver.findAll<MChoiceExercise>();
    if (exercises.size() != 1) return state.SkipWithError("no exercise on the page");
    const auto choice = exercises.front()->rows().back()->getChoices().front();  // wrong in the last row
    renderFrame(driver);
    for (auto _ : state) {
        if (!choice->isGlowing()) {
            driver.tap(*choice);
            renderFrame(driver);
        }
        state.SetIterationTime(frameSeconds(driver));
    }
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_ChoicesFrameWhileAPickGlows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

// From the tap on the lesson menu's first button to the first frame of the exercise drawn, for the busiest
// choice page and the busiest colouring page. Undrawn, it leaves loading and building the page.
void BM_LessonMenuToExercise(benchmark::State& state) {
    const std::string& unit = *UNITS[state.range(1)];
    CourseDriver driver;
    startAtHome(driver);
    for (auto _ : state) {
        state.PauseTiming();
        driver.open(menuPath(unit));
        auto first = shownButtonTo(driver, exercisePath(unit));
        driver.settle(500);
        renderFrame(driver);
        if (!first) return state.SkipWithError("the lesson menu never showed its first button");
        state.ResumeTiming();
        driver.tap(*first);
        driver.waitFor([&] { return driver.moviePath() == exercisePath(unit); });
        if (state.range(0)) renderFrame(driver);
        state.PauseTiming();
        if (driver.moviePath() != exercisePath(unit)) return state.SkipWithError("the exercise never came");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LessonMenuToExercise)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"drawn", "page"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// One frame of Unit 12's page while the picked crayon glows: it glows from its tap until an area takes its
// colour. Between rounds the page is refreshed and the crayon picked again, outside the measured time.
void BM_AreasFrameWhileTheCrayonGlows(benchmark::State& state) {
    using vu::tamble::containers::exercises::color::ColorExerciseWithSolution;
    CourseDriver driver;
    startAtHome(driver);
    if (!driver.open(exercisePath(AREAS_UNIT))) return state.SkipWithError("the exercise never came");
    driver.settle();
    auto exercises = driver.findAll<ColorExerciseWithSolution>();
    if (exercises.size() != 1 || exercises.front()->getPalette()->colors().empty())
        return state.SkipWithError("no colouring on the page");
    auto crayon =
        std::dynamic_pointer_cast<platform::DisplayObject>(exercises.front()->getPalette()->colors().front());
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 48 == 0) {
            driver.tap(*crayon);
            renderFrame(driver);
        }
        state.SetIterationTime(frameSeconds(driver));
    }
    if (crayon->filters().empty()) state.SkipWithError("the crayon does not glow");
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_AreasFrameWhileTheCrayonGlows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
