#pragma once

// What the game benchmarks share: a game opened and started as a child starts it, a timed frame, and the
// switch from the Games menu into a game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CourseBench.hpp"
#include "course/CourseDriver.hpp"

namespace course_bench {

inline std::string gamePath(int unit) {
    return "externalSWF/{Games}/Unit " + std::to_string(unit) + "/root.json";
}
inline const std::string GAMES_MENU = "externalSWF/{Games}/root.json";

// Opens the game at `path`, taps its panel away and lets the first round begin.
template <class G>
std::shared_ptr<G> startGame(course_test::CourseDriver& driver, const std::string& path) {
    startAtHome(driver);
    if (!driver.open(path)) return nullptr;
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

template <class G>
std::shared_ptr<G> startGame(course_test::CourseDriver& driver, int unit) {
    return startGame<G>(driver, gamePath(unit));
}

// One frame (timers, timeline, tweens, render), its time in seconds; the slowest so far is kept in `worst`.
inline double timedFrame(course_test::CourseDriver& driver, double& worst) {
    const double seconds = frameSeconds(driver);
    worst = std::max(worst, seconds);
    return seconds;
}

// From the tap on the Games menu's button of the unit in state.range(0) to the first frame of its game drawn.
inline void timeGamesMenuToGame(benchmark::State& state) {
    using course_test::CourseDriver;
    const int unit = static_cast<int>(state.range(0));
    CourseDriver driver;
    startAtHome(driver);
    for (auto _ : state) {
        state.PauseTiming();
        driver.open(GAMES_MENU);
        auto button = shownButtonTo(driver, gamePath(unit));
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

}  // namespace course_bench
