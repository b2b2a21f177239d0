// The busiest page of the course by placements: the extra check's letters and pictures (26 sound buttons,
// two matching exercises with their 13 boxes, 4 answers and 2 ticks). The cost of one frame while a
// placed tick glides into its box and the selection glows, and the switch from the lesson menu to the page.
// Every figure is real time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CourseBench.hpp"
#include "course/CourseDriver.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "vu/tamble/containers/exercises/tap/TapTap.hpp"

namespace {

using course_bench::frameSeconds;
using course_bench::renderFrame;
using course_bench::shownButtonTo;
using course_bench::startAtHome;
using course_test::CourseDriver;
using vu::tamble::containers::exercises::tap::TapTap;

const std::string PAGE = "externalSWF/{Extra Check}/Lesson 1/Activity 1/root.json";
const std::string MENU = "externalSWF/{Extra Check}/Lesson 1/root.json";

// One frame (timers, timeline, tweens, render) while a copy of the tick glides into the first box; whenever
// the glide is over the page is refreshed and the tick placed again, outside the measured time.
void BM_LettersAndPicturesFrameWhileACopyGlides(benchmark::State& state) {
    CourseDriver driver;
    startAtHome(driver);
    if (!driver.open(PAGE)) return state.SkipWithError("the page never came");
    driver.settle();
    auto exercises = driver.findAll<TapTap>();
    if (exercises.size() != 2) return state.SkipWithError("not the two exercises");
    const auto answer = exercises.front()->getAnswers().front();
    const auto slot = exercises.front()->slots().front();
    renderFrame(driver);
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            driver.tapBarButton(orvo::vellix::consts::ButtonBarButtons::REFRESH);
            driver.advanceTicks(2);
            driver.tap(*answer);
            driver.advanceTicks(1);
            driver.tap(*slot);
            renderFrame(driver);
            framesLeft = 9;  // the glide takes 0.4 s, ten frames
        }
        state.SetIterationTime(frameSeconds(driver));
        --framesLeft;
    }
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_LettersAndPicturesFrameWhileACopyGlides)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

// From the tap on the lesson menu's first button to the first frame of the page drawn. With argument 0 the
// frame is not drawn, which leaves loading and building the page.
void BM_LessonMenuToLettersAndPictures(benchmark::State& state) {
    CourseDriver driver;
    startAtHome(driver);
    for (auto _ : state) {
        state.PauseTiming();
        driver.open(MENU);
        auto first = shownButtonTo(driver, PAGE);
        driver.settle(500);
        renderFrame(driver);
        if (!first) return state.SkipWithError("the lesson menu never showed its first button");
        state.ResumeTiming();
        driver.tap(*first);
        driver.waitFor([&] { return driver.moviePath() == PAGE; });
        if (state.range(0)) renderFrame(driver);
        state.PauseTiming();
        if (driver.moviePath() != PAGE) return state.SkipWithError("the page never came");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LessonMenuToLettersAndPictures)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
