// A click from one menu to the next, as the window benchmark clicks: from the home menu to Unit 1's menu,
// and from there to its first lesson's menu; from the tap to the first frame of the new menu drawn. The
// main thread's work per click, without the display server.
#include "CourseBench.hpp"

namespace {

using course_bench::renderFrame;
using course_bench::shownButtonTo;
using course_bench::startAtHome;
using course_test::CourseDriver;

const std::string HOME = "externalSWF/root.json";
const std::string UNIT = "externalSWF/{Unit 1}/root.json";
const std::string LESSON = "externalSWF/{Unit 1}/Lesson 1/root.json";

void BM_ClickToNextMenu(benchmark::State& state) {
    const std::string& from = state.range(0) ? UNIT : HOME;
    const std::string& to = state.range(0) ? LESSON : UNIT;
    CourseDriver driver;
    startAtHome(driver);
    for (auto _ : state) {
        state.PauseTiming();
        if (!driver.open(from)) return state.SkipWithError("the first menu never came");
        auto button = shownButtonTo(driver, to);
        driver.settle(2500);
        renderFrame(driver);
        if (!button) return state.SkipWithError("the menu never showed its button");
        state.ResumeTiming();
        driver.tap(*button);
        driver.waitFor([&] { return driver.moviePath() == to; });
        renderFrame(driver);
        state.PauseTiming();
        if (driver.moviePath() != to) return state.SkipWithError("the next menu never came");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickToNextMenu)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("lesson")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
