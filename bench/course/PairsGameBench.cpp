// The pairs game by ear at its busiest: the twelve-card grid played over and over, a wrong pair and a found
// pair in turn, so that frames hold cards turning open and back, pictures showing and mushrooms bursting.
// Every figure is real time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameBench.hpp"
#include "course/CourseDriver.hpp"
#include "vu/tamble/containers/games/audiopelmanism/AudioPelmanism.hpp"

namespace {

using course_bench::renderFrame;
using course_bench::startGame;
using course_bench::timedFrame;
using course_test::CourseDriver;
using orvo::vellix::containers::games::cardgame::Card;
using vu::tamble::containers::games::audiopelmanism::AudioPelmanism;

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
    auto game = startGame<AudioPelmanism>(driver, "externalSWF/{Games}/Review 1 - Game 1/root.json");
    if (!game) return state.SkipWithError("the game never came");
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
