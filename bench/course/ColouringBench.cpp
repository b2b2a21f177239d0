// The busiest colouring page (Unit 4's: the quilt, the pony and the queen, the most drawn items of the
// thirteen): one frame while the acrobat turns its somersault over two coloured pictures and a glowing
// crayon, and the switch from the Lesson 3 menu to the page. Every figure is real time spent; the virtual
// clock only orders the work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CourseBench.hpp"
#include "course/CourseDriver.hpp"
#include "vu/tamble/containers/exercises/color/ColorExerciseWithSolution.hpp"
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"

namespace {

using course_bench::frameSeconds;
using course_bench::renderFrame;
using course_bench::startAtHome;
using course_test::CourseDriver;
using vu::tamble::containers::exercises::color::ColorExerciseWithSolution;
using vu::tamble::display::components::animatingmc::InteractiveAnimatingMC;

const std::string PAGE = "externalSWF/{Unit 4}/Lesson 3/Activity 2/root.json";
const std::string MENU = "externalSWF/{Unit 4}/Lesson 3/root.json";

// Picks a crayon and colours the two named pictures, so the page shows colour, a glow and the tick down.
std::shared_ptr<ColorExerciseWithSolution> colourPage(CourseDriver& driver) {
    auto found = driver.findAll<ColorExerciseWithSolution>();
    if (found.size() != 1) return nullptr;
    auto exercise = found.front();
    auto& crayon = dynamic_cast<platform::DisplayObject&>(*exercise->getPalette()->colors().at(1));
    driver.tap(crayon);
    driver.advanceTicks(2);
    driver.tap(*exercise->colorables().at(0));
    driver.advanceTicks(2);
    driver.tap(crayon);  // the crayon glows again after the re-arming
    driver.advanceTicks(2);
    driver.tap(*exercise->colorables().at(2));
    driver.settle(3000);
    driver.tap(dynamic_cast<platform::DisplayObject&>(*exercise->getPalette()->colors().at(1)));
    return exercise;
}

void BM_ColouringPageFrameWhileTheAcrobatPlays(benchmark::State& state) {
    CourseDriver driver;
    startAtHome(driver);
    if (!driver.open(PAGE)) {
        state.SkipWithError("the colouring page did not open");
        return;
    }
    driver.settle();
    if (!colourPage(driver)) {
        state.SkipWithError("no colouring exercise on the page");
        return;
    }
    auto acrobats = driver.findAll<InteractiveAnimatingMC>();
    if (acrobats.size() != 1) {
        state.SkipWithError("no acrobat on the page");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // The somersault lasts about a second: tap again before it ends, outside the measured time.
        if (frame++ % 20 == 0) {
            acrobats.front()->playAnimation();
            driver.advanceTicks(0);
        }
        state.SetIterationTime(frameSeconds(driver, state.range(0) != 0));
    }
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_ColouringPageFrameWhileTheAcrobatPlays)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

// From the lesson menu to the page drawn for the first time.
void BM_LessonMenuToColouringPage(benchmark::State& state) {
    CourseDriver driver;
    startAtHome(driver);
    for (auto _ : state) {
        state.PauseTiming();
        driver.open(MENU);
        driver.settle(200);
        state.ResumeTiming();
        driver.open(PAGE);
        renderFrame(driver);
    }
    if (driver.moviePath() != PAGE) state.SkipWithError("the colouring page did not open");
}
BENCHMARK(BM_LessonMenuToColouringPage)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
