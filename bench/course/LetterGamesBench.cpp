// The letter games at their busiest: one frame of the frog lake with all four flies swinging, one frame of
// the balloons while they grow in, float, fly away and burst, and the switch from the Games menu into a game.
// Every figure is real time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameBench.hpp"
#include "course/CourseDriver.hpp"
#include "vu/tamble/containers/games/balloonsgame/BalloonsGame.hpp"
#include "vu/tamble/containers/games/froglakegame/FrogLakeGame.hpp"

namespace {

using course_bench::renderFrame;
using course_bench::startGame;
using course_bench::timedFrame;
using course_test::CourseDriver;
using vu::tamble::containers::games::Game;
using vu::tamble::containers::games::balloonsgame::BalloonsGame;
using vu::tamble::containers::games::froglakegame::FrogLakeGame;

// The frog waits while all four flies swing past: they never stop until the frog is tapped.
void BM_FrogLakeFrameWithEveryFlyMoving(benchmark::State& state) {
    CourseDriver driver;
    auto game = startGame<FrogLakeGame>(driver, 11);
    if (!game) return state.SkipWithError("the frog lake never came");
    if (!driver.waitFor([&] { return game->getFrog()->isActivated(); }))
        return state.SkipWithError("the flies never all came in");
    renderFrame(driver);
    double worst = 0;
    for (auto _ : state) state.SetIterationTime(timedFrame(driver, worst));
    state.counters["worst_ms"] = worst * 1000;
    for (const auto& fly : game->getFlies())
        if (!fly->isSwinging()) state.SkipWithError("a fly stopped");
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_FrogLakeFrameWithEveryFlyMoving)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

// Round after round: the balloons grow in and float, the right one is tapped (outside the measured time),
// it bursts and the others rise away; the well-done picture is tapped for a new game when it comes.
void BM_BalloonsFrameWhileRising(benchmark::State& state) {
    CourseDriver driver;
    auto game = startGame<BalloonsGame>(driver, 6);
    if (!game) return state.SkipWithError("the balloons never came");
    renderFrame(driver);
    double worst = 0;
    int framesInRound = 0;
    for (auto _ : state) {
        if (game->getWellDone()->parent()) {
            driver.tap(*game->getWellDone());
            framesInRound = 0;
        }
        // Once all three float, about a second and a half into the round, the right one is found.
        if (++framesInRound == 36 && game->roundNo() < game->rounds().size()) {
            const auto& right = game->rounds()[game->roundNo()].correctLetter;
            for (const auto& balloon : game->getBalloons())
                if (balloon->letter() == right && balloon->isActivated()) driver.tap(*balloon);
        }
        const size_t round = game->roundNo();
        state.SetIterationTime(timedFrame(driver, worst));
        if (game->roundNo() != round) framesInRound = 0;
    }
    state.counters["worst_ms"] = worst * 1000;
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_BalloonsFrameWhileRising)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

// From the tap on the Games menu's button to the first frame of the game drawn, for the frog lake (11), the
// robots (7) and the balloons (6).
void BM_GamesMenuToGame(benchmark::State& state) {
    course_bench::timeGamesMenuToGame(state);
}
BENCHMARK(BM_GamesMenuToGame)->Arg(11)->Arg(7)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
