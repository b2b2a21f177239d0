// The pairs game by ear at its busiest: the twelve-card grid played over and over, a wrong pair and a found
// pair in turn, so that frames hold cards turning open and back, pictures showing and mushrooms bursting.
// Every figure is real time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "course/CourseDriver.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "vu/tamble/containers/games/audiopelmanism/AudioPelmanism.hpp"

namespace {

using course_test::CourseDriver;
using orvo::vellix::containers::games::cardgame::Card;
using vu::tamble::containers::games::audiopelmanism::AudioPelmanism;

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

// The next card a player would tap: with one card open, its partner or (every other turn) another card.
std::shared_ptr<Card> nextTap(const AudioPelmanism& game, bool wrong) {
    const auto& cards = game.getCards();
    std::shared_ptr<Card> open;
    for (const auto& c : cards)
        if (c->isOpen() && !c->isMatched) open = c;
    for (const auto& c : cards) {
        if (!c->isActivated() || c->isOpen() || c->isMatched) continue;
        if (!open || (c->id() == open->id()) != wrong) return c;
    }
    for (const auto& c : cards)
        if (c->isActivated() && !c->isOpen() && !c->isMatched) return c;
    return nullptr;
}

void BM_PelmanismGridFrameWhileCardsTurn(benchmark::State& state) {
    CourseDriver driver;
    driver.start();
    driver.skipIntro();
    if (!driver.open("externalSWF/{Games}/Review 1 - Game 1/root.json"))
        return state.SkipWithError("the game never came");
    std::shared_ptr<AudioPelmanism> game;
    driver.waitFor([&] {
        auto found = driver.findAll<AudioPelmanism>();
        if (found.size() == 1 && found.front()->getInfoButton()) game = found.front();
        return game != nullptr;
    });
    if (!game) return state.SkipWithError("the game never came");
    driver.settle(1700);
    driver.tap(*game->getInfoButton());
    driver.waitFor([&] { return !game->getInfoButton(); });
    renderFrame(driver);
    double worst = 0;
    int turns = 0;
    for (auto _ : state) {
        if (game->getWellDone()->parent()) driver.tap(*game->getWellDone());
        if (auto card = nextTap(*game, turns % 4 == 1)) {
            driver.tap(*card);
            ++turns;
        }
        state.SetIterationTime(timedFrame(driver, worst));
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["turns"] = turns;
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_PelmanismGridFrameWhileCardsTurn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1500);

}  // namespace

BENCHMARK_MAIN();
