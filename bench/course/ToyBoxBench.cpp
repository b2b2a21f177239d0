// The toy box at its busiest: the magnifying glass gliding over the box with its lens, look after look,
// the page's picture taken afresh at each tap. Every figure is real time spent; the virtual clock only
// orders the work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "course/CourseDriver.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "vu/tamble/containers/games/toysboxgame/ToyBoxGame.hpp"

namespace {

using course_test::CourseDriver;
using vu::tamble::containers::games::toysboxgame::ToyBoxGame;

void renderFrame(CourseDriver& driver) {
    benchmark::DoNotOptimize(driver.host().renderer().render(driver.host().stage()));
}

double timedFrame(CourseDriver& driver, double& worst) {
    auto begin = std::chrono::steady_clock::now();
    driver.advanceTicks(1);
    renderFrame(driver);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    worst = std::max(worst, seconds);
    return seconds;
}

// A tap on a toy (outside the measured time) whenever the last look has ended, each time another toy; the
// frames after it hold the double-tap window, the picture taken at the look's start, the glide and the hold.
void BM_ToyBoxFrameWhileTheGlassGlides(benchmark::State& state) {
    CourseDriver driver;
    driver.start();
    driver.skipIntro();
    if (!driver.open("externalSWF/{Games}/Review 2 - Game 2/root.json"))
        return state.SkipWithError("the toy box never came");
    std::shared_ptr<ToyBoxGame> game;
    driver.waitFor([&] {
        auto found = driver.findAll<ToyBoxGame>();
        if (found.size() == 1 && found.front()->getInfoButton()) game = found.front();
        return game != nullptr;
    });
    if (!game) return state.SkipWithError("the toy box never came");
    driver.settle(1700);
    driver.tap(*game->getInfoButton());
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
