#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Runtime.hpp"
#include "platform/display/Shape.hpp"
#include "platform/tween/Tween.hpp"

using namespace platform;

// A busy game screen: 2,000 objects each with a running tween of two properties, advanced one frame at a
// time.
static void BM_TweenFrame(benchmark::State& state) {
    Runtime runtime{std::make_unique<VirtualClock>()};
    Scheduler& scheduler = runtime.scheduler();
    std::vector<std::shared_ptr<Shape>> shapes;
    const int count = static_cast<int>(state.range(0));
    auto startAll = [&] {
        for (auto& shape : shapes)
            Tween::to(shape, 3600, {{"x", 500}, {"alpha", 0.5}}, {.ease = Easing::quadOut});
    };
    for (int i = 0; i < count; ++i) shapes.push_back(std::make_shared<Shape>());
    startAll();
    for (auto _ : state) scheduler.advanceTicks(1);
    state.SetLabel(std::to_string(count) + " tweens");
}
BENCHMARK(BM_TweenFrame)->Arg(2000)->Unit(benchmark::kMillisecond);
