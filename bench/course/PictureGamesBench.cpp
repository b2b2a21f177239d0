// The picture games at their busiest: one frame of the wheel while its twelve pictures turn, the pup
// juggles and the hint letter falls, one frame of the maze while the explorer walks, and the switch from
// the Games menu into a game. Every figure is real time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "course/CourseDriver.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "vu/tamble/containers/games/mazegame/MazeGame.hpp"
#include "vu/tamble/containers/games/wheelgame/WheelGame.hpp"

namespace {

using course_test::CourseDriver;
using vu::tamble::containers::games::mazegame::MazeGame;
using vu::tamble::containers::games::wheelgame::WheelGame;

std::string gamePath(int unit) {
    return "externalSWF/{Games}/Unit " + std::to_string(unit) + "/root.json";
}
const std::string MENU = "externalSWF/{Games}/root.json";

void renderFrame(CourseDriver& driver) {
    benchmark::DoNotOptimize(driver.host().renderer().render(driver.host().stage()));
}

// Opens the game and taps its panel away: the first round begins.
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

// Round after round of the wheel: the letter falls and the pictures turn; two and a half seconds in, the
// right picture is tapped (outside the measured time) and bursts, and the well-done picture is tapped for a
// new game when it comes.
void BM_WheelFrameWhileTurning(benchmark::State& state) {
    CourseDriver driver;
    auto game = startGame<WheelGame>(driver, 8);
    if (!game) return state.SkipWithError("the wheel never came");
    renderFrame(driver);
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
BENCHMARK(BM_GamesMenuToPictureGame)->Arg(4)->Arg(5)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
