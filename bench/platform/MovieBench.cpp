// Loading and instantiating a busy movie: 100 placeholders with params and 300 shapes on one page.
// Goal: at most 5 ms from description text to the page entered with its scripts run.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Clock.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieParser.hpp"

namespace {

// Builds one large JSON movie description as text and times three depths of work on it: the full
// path from text to a page on the stage, the movie parse, and the bare JSON read. Comparing the
// three shows where the time goes. The first two share the single ClassRegistry instance, so they
// reset it and register the placeholder class, its kind and the "setup" verb before parsing, then
// reset it again at the end. The JSON read needs no registry.
class BenchPlaceholder : public platform::TimelineClip {};

// Shapes fill a grid of 30 columns and 10 rows: i = 299 gives x = 29 * 34 = 986 and y = 9 * 70 =
// 630. Every shape ends in a comma because placeholders follow in the same array; only the last
// placeholder (i = 99) omits it, as JSON allows no trailing comma.
std::string busyMovie() {
    std::string page;
    for (int i = 0; i < 300; ++i) {
        page += R"({"kind": "shape", "x": )" + std::to_string(i % 30 * 34) + R"(, "y": )" +
                std::to_string(i / 30 * 70) +
                R"(, "items": [{"roundRect": [0, 0, 30, 30, 6], "fill": "#40A50A", "line": {"thickness": 2}},
                   {"path": "M 0 0 L 30 30 M 30 0 L 0 30", "line": {"thickness": 1, "color": "#000000"}}]},)";
    }
    for (int i = 0; i < 100; ++i) {
        page += R"({"kind": "placeholder", "symbol": "PHSlot", "x": )" + std::to_string(i * 10) +
                R"(, "setup": {"type": "SLOT", "params": {"sound": "s)" + std::to_string(i) +
                R"(.mp3", "ids": [1, 2, 3], "props": [{"id": 1, "isOrphan": false}]}}})" +
                (i < 99 ? "," : "");
    }
    return R"({"frames": 2, "symbols": {"PHSlot": {"bounds": [0, 0, 80, 60], "children": [
               {"kind": "shape", "items": [{"rect": [0, 0, 80, 60], "fill": "#FF0000"}]}]}},
             "children": [{"kind": "clip", "name": "props", "frames": 1},
                          {"kind": "clip", "name": "page", "frames": 2, "children": [)" +
           page + "]}]}";
}

void BM_LoadAndInstantiateBusyPage(benchmark::State& state) {
    platform::Runtime runtime(std::make_unique<platform::VirtualClock>());
    auto& registry = platform::ClassRegistry::instance();
    platform::ClassRegistry::reset();
    platform::registerPlatformClasses(registry);
    registry.define<BenchPlaceholder>("bench.Placeholder").base("platform.display.TimelineClip");
    registry.setKindClass("placeholder", "bench.Placeholder");
    int setups = 0;
    // The handler holds a reference to the local counter, so it must not run after this function
    // returns.
    registry.addScriptVerb("setup", [&setups](platform::TimelineClip&, const platform::Value&) { ++setups; });
    auto stage = platform::Stage::create();
    // Built once before the loop, so assembling the string is not timed.
    std::string text = busyMovie();
    for (auto _ : state) {
        auto movie = platform::MovieParser::parse(text, "bench.json", registry);
        auto doc = platform::Instantiator::document(movie);
        stage->addChild(doc);
        doc->gotoAndStop(2);
        benchmark::DoNotOptimize(doc->numChildren());
        // Takes the document off again so that pages do not pile up on the stage from one pass to
        // the next.
        stage->removeChild(doc);
    }
    // Each pass must run the setup of 100 placeholders exactly once, so 10 passes need 1000; any
    // other total marks the result as an error.
    if (setups != 100 * static_cast<int>(state.iterations()))
        state.SkipWithError("placeholder scripts did not run");
    platform::FrameScriptQueue::reset();
    platform::ClassRegistry::reset();
}
BENCHMARK(BM_LoadAndInstantiateBusyPage)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The parse alone, to tell reading from building.
void BM_ParseBusyPage(benchmark::State& state) {
    auto& registry = platform::ClassRegistry::instance();
    platform::ClassRegistry::reset();
    platform::registerPlatformClasses(registry);
    registry.define<BenchPlaceholder>("bench.Placeholder").base("platform.display.TimelineClip");
    registry.setKindClass("placeholder", "bench.Placeholder");
    // Does nothing, since no page is instantiated here.
    registry.addScriptVerb("setup", [](platform::TimelineClip&, const platform::Value&) {});
    std::string text = busyMovie();
    for (auto _ : state) benchmark::DoNotOptimize(platform::MovieParser::parse(text, "bench.json", registry));
    platform::ClassRegistry::reset();
}
BENCHMARK(BM_ParseBusyPage)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The JSON reading alone, the floor under the parse.
void BM_JsonOfBusyPage(benchmark::State& state) {
    std::string text = busyMovie();
    // The parsed value is a temporary destroyed within the pass, so freeing it is timed too.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonOfBusyPage)->Unit(benchmark::kMillisecond);

}  // namespace
