// The picture games at their busiest: one frame of the wheel while its twelve pictures turn, the pup
// juggles and the hint letter falls, one frame of the maze while the explorer walks, and the switch from
// the Games menu into a game. Every figure is real time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameBench.hpp"
#include "course/CourseDriver.hpp"
#include "vu/tamble/containers/games/mazegame/MazeGame.hpp"
#include "vu/tamble/containers/games/wheelgame/WheelGame.hpp"

namespace {

using course_bench::renderFrame;
using course_bench::startGame;
using course_bench::timedFrame;
using course_test::CourseDriver;
using vu::tamble::containers::games::mazegame::MazeGame;
using vu::tamble::containers::games::wheelgame::WheelGame;

// Round after round of the wheel: the letter falls and the pictures turn; two and a half seconds in, the
// right picture is tapped (outside the measured time) and bursts, and the well-done picture is tapped for a
// new game when it comes.
void BM_WheelFrameWhileTurning(benchmark::State& state) {
    CourseDriver driver;
    auto game = startGame<WheelGame>(driver, 8);
    if (!game) return state.SkipWithError("the wheel never came");
    renderFrame(driver);
    const size_t filtersBefore = platform::Renderer::filtersApplied();
    double worst = 0;
    int framesInRound = 0;
    for (auto _ : state) {
        if (game->getWellDone()->parent()) {
            driver.tap(*game->getWellDone());
            framesInRound = 0;
        }
        if (++framesInRound == 60)
            for (const auto& label : game->getWheel()->getLabels())
                if (label->picture() == game->currentPicture() && label->isActivated()) driver.tap(*label);
        const int round = game->round();
        state.SetIterationTime(timedFrame(driver, worst));
        if (game->round() != round) framesInRound = 0;
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["filters_per_frame"] =
        static_cast<double>(platform::Renderer::filtersApplied() - filtersBefore) / state.iterations();
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_WheelFrameWhileTurning)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(900);

// Round after round of the maze: a second and a half in, the right picture is tapped (outside the measured
// time) and the explorer walks there, growing and shrinking, then the flowers burst.
void BM_MazeFrameWhileWalking(benchmark::State& state) {
    CourseDriver driver;
    auto game = startGame<MazeGame>(driver, 10);
    if (!game) return state.SkipWithError("the maze never came");
    renderFrame(driver);
    double worst = 0;
    int framesInRound = 0;
    for (auto _ : state) {
        if (game->getWellDone()->parent()) {
            driver.tap(*game->getWellDone());
            framesInRound = 0;
        }
        if (++framesInRound == 36)
            for (const auto& label : game->getLabels())
                if (label->picture() == game->currentPicture() && label->isActivated()) driver.tap(*label);
        const int round = game->round();
        state.SetIterationTime(timedFrame(driver, worst));
        if (game->round() != round) framesInRound = 0;
    }
    state.counters["worst_ms"] = worst * 1000;
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_MazeFrameWhileWalking)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(900);

// From the tap on the Games menu's button to the first frame of the game drawn: the wheels (4, 8) and the
// mazes (5, 10).
void BM_GamesMenuToPictureGame(benchmark::State& state) {
    course_bench::timeGamesMenuToGame(state);
}
BENCHMARK(BM_GamesMenuToPictureGame)->Arg(4)->Arg(5)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
