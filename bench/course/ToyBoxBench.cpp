// The toy box at its busiest: the magnifying glass gliding over the box with its lens, look after look,
// the page's picture taken afresh at each tap. Every figure is real time spent; the virtual clock only
// orders the work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameBench.hpp"
#include "course/CourseDriver.hpp"
#include "vu/tamble/containers/games/toysboxgame/ToyBoxGame.hpp"

namespace {

using course_bench::renderFrame;
using course_bench::startGame;
using course_bench::timedFrame;
using course_test::CourseDriver;
using vu::tamble::containers::games::toysboxgame::ToyBoxGame;

// A tap on a toy (outside the measured time) whenever the last look has ended, each time another toy; the
// frames after it hold the double-tap window, the picture taken at the look's start, the glide and the hold.
void BM_ToyBoxFrameWhileTheGlassGlides(benchmark::State& state) {
    CourseDriver driver;
    auto game = startGame<ToyBoxGame>(driver, "externalSWF/{Games}/Review 2 - Game 2/root.json");
    if (!game) return state.SkipWithError("the toy box never came");
    if (!driver.waitFor([&] { return game->getSoundButton()->isActivated(); }, 8000))
        return state.SkipWithError("the clue never ended");
    renderFrame(driver);
    double worst = 0;
    size_t next = 0;
    int looks = 0;
    for (auto _ : state) {
        if (game->getSoundButton()->isActivated()) {
            driver.tap(*game->getToys()[next++ % game->getToys().size()]);
            ++looks;
        }
        state.SetIterationTime(timedFrame(driver, worst));
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["looks"] = looks;
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_ToyBoxFrameWhileTheGlassGlides)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
