// The course from its start to the home menu, with the intro skipped by a tap at once, on the headless host
// over the build's installation folder; and the cost of one frame of the home menu while its buttons
// appear. Every figure is real time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <memory>

#include "CourseBench.hpp"
#include "course/CourseDriver.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"

namespace {

using course_bench::frameSeconds;
using course_bench::renderFrame;
using course_test::CourseDriver;

// The home menu's buttons of the movie on show.
std::vector<std::shared_ptr<platform::DisplayObject>> homeButtons(const CourseDriver& driver) {
    std::vector<std::shared_ptr<platform::DisplayObject>> found;
    for (const auto& button : driver.findAll<orvo::vellix::interfaces::INavigationButton>())
        if (auto object = std::dynamic_pointer_cast<platform::DisplayObject>(button)) found.push_back(object);
    return found;
}

bool allShown(const std::vector<std::shared_ptr<platform::DisplayObject>>& buttons) {
    if (buttons.empty()) return false;
    for (const auto& b : buttons)
        if (!CourseDriver::isShown(*b)) return false;
    return true;
}

// Boots, taps the intro away as soon as it listens, and waits for the home movie.
void startToHome(CourseDriver& driver) {
    driver.start();
    driver.advanceTicks(1);
    driver.tap(platform::Point{512, 384});
    driver.waitFor([&] { return driver.movie() != nullptr; });
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        CourseDriver driver;
        startToHome(driver);
        renderFrame(driver);
        state.PauseTiming();
        if (driver.moviePath().empty()) state.SkipWithError("the home movie never came");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every frame rendered on the way, as the window would.
void BM_StartToHomeMenuRevealed(benchmark::State& state) {
    for (auto _ : state) {
        CourseDriver driver;
        startToHome(driver);
        auto buttons = homeButtons(driver);
        double limit = driver.nowMs() + 10000;
        while (!allShown(buttons) && driver.nowMs() < limit) {
            driver.advanceTicks(1);
            renderFrame(driver);
        }
        state.PauseTiming();
        if (!allShown(buttons)) state.SkipWithError("the home menu never showed all its buttons");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToHomeMenuRevealed)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame (timers, timeline, tweens, render) while the home buttons grow and fade in; the home movie is
// opened afresh whenever its reveal is over, outside the measured time. With argument 0 the picture is not
// drawn, which leaves the frame's own work.
void BM_HomeMenuFrameWhileRevealing(benchmark::State& state) {
    CourseDriver driver;
    startToHome(driver);
    const std::string home = driver.moviePath();
    double revealEnd = driver.nowMs() + 17 * 200 + 800;
    for (auto _ : state) {
        if (driver.nowMs() > revealEnd) {
            driver.open("externalSWF/{Unit 1}/root.json");
            driver.open(home);
            revealEnd = driver.nowMs() + 17 * 200 + 800;
        }
        state.SetIterationTime(frameSeconds(driver, state.range(0) != 0));
    }
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_HomeMenuFrameWhileRevealing)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

// For comparison: a frame of the home menu once every button stands still.
void BM_HomeMenuFrameAtRest(benchmark::State& state) {
    CourseDriver driver;
    startToHome(driver);
    driver.settle(17 * 200 + 1000);
    renderFrame(driver);
    for (auto _ : state) {
        driver.advanceTicks(1);
        renderFrame(driver);
    }
}
BENCHMARK(BM_HomeMenuFrameAtRest)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
