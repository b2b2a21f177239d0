// The letter games at their busiest: one frame of the frog lake with all four flies swinging, one frame of
// the balloons while they grow in, float, fly away and burst, and the switch from the Games menu into a game.
// Every figure is real time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "course/CourseDriver.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "vu/tamble/containers/games/balloonsgame/BalloonsGame.hpp"
#include "vu/tamble/containers/games/froglakegame/FrogLakeGame.hpp"

namespace {

using course_test::CourseDriver;
using vu::tamble::containers::games::Game;
using vu::tamble::containers::games::balloonsgame::BalloonsGame;
using vu::tamble::containers::games::froglakegame::FrogLakeGame;

std::string gamePath(int unit) {
    return "externalSWF/{Games}/Unit " + std::to_string(unit) + "/root.json";
}
const std::string MENU = "externalSWF/{Games}/root.json";

void renderFrame(CourseDriver& driver) {
    benchmark::DoNotOptimize(driver.host().renderer().render(driver.host().stage()));
}

// Opens the game, taps its panel away and lets the first round begin.
template <class G>
std::shared_ptr<G> startGame(CourseDriver& driver, int unit) {
    driver.start();
    driver.skipIntro();
    if (!driver.open(gamePath(unit))) return nullptr;
    std::shared_ptr<G> game;
    driver.waitFor([&] {
        auto found = driver.findAll<G>();
        if (found.size() == 1 && found.front()->getInfoButton()) game = found.front();
        return game != nullptr;
    });
    if (!game) return nullptr;
    driver.settle(1700);
    driver.tap(*game->getInfoButton());
    driver.waitFor([&] { return !game->getInfoButton(); });
    return game;
}

// One frame (timers, timeline, tweens, render), its time in seconds; the slowest so far is kept in `worst`.
double timedFrame(CourseDriver& driver, double& worst) {
    auto begin = std::chrono::steady_clock::now();
    driver.advanceTicks(1);
    renderFrame(driver);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    worst = std::max(worst, seconds);
    return seconds;
}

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
    const int unit = static_cast<int>(state.range(0));
    CourseDriver driver;
    driver.start();
    driver.skipIntro();
    for (auto _ : state) {
        state.PauseTiming();
        driver.open(MENU);
        std::shared_ptr<platform::DisplayObject> button;
        driver.waitFor([&] {
            for (const auto& b : driver.findAll<orvo::vellix::interfaces::INavigationButton>()) {
                auto object = std::dynamic_pointer_cast<platform::DisplayObject>(b);
                if (object && b->pathToNavigate() == gamePath(unit) && CourseDriver::isShown(*object))
                    button = object;
            }
            return button != nullptr;
        });
        driver.settle(4500);
        renderFrame(driver);
        if (!button) return state.SkipWithError("the Games menu never showed the game's button");
        state.ResumeTiming();
        driver.tap(*button);
        driver.waitFor([&] { return driver.moviePath() == gamePath(unit); });
        renderFrame(driver);
        state.PauseTiming();
        if (driver.moviePath() != gamePath(unit)) return state.SkipWithError("the game never came");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GamesMenuToGame)->Arg(11)->Arg(7)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
