#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/render/Renderer.hpp"

using namespace platform;

namespace {

// A busy page: 150 outlined shapes of several kinds, 20 text fields, 4 filtered objects, and one
// element that moves every frame.
struct BusyPage {
    std::shared_ptr<Shape> mover;
    std::shared_ptr<Container> page = std::make_shared<Container>();

    explicit BusyPage(Stage& stage) {
        stage.setColor(0xDDFAFB);
        stage.addChild(page);
        for (int i = 0; i < 150; ++i) {
            auto s = std::make_shared<Shape>();
            auto& g = s->graphics();
            g.beginFill((0x3A7BD5u * static_cast<uint32_t>(i + 7)) & 0xFFFFFF, i % 3 ? 1.0 : 0.7);
            g.lineStyle(2, 0x203040);
            if (i % 3 == 0) g.drawCircle(0, 0, 18 + i % 5 * 4);
            if (i % 3 == 1) g.drawRoundRect(-20, -15, 40, 30, 10, 10);
            if (i % 3 == 2) g.drawPath("M0-22 L20 14 -20 14Z");
            s->setX(40 + (i % 15) * 64.5);
            s->setY(60 + (i / 15) * 66.3);
            s->setRotation(i * 7.0);
            page->addChild(s);
        }
        for (int i = 0; i < 20; ++i) {
            auto t = std::make_shared<TextField>();
            t->setBoxSize(180, 30);
            TextFormat f;
            f.size = 18;
            f.color = 0x1F3A5F;
            t->setDefaultTextFormat(f);
            t->setText("Word number " + std::to_string(i + 1));
            t->setX(30 + (i % 5) * 200);
            t->setY(20 + (i / 5) * 190);
            page->addChild(t);
        }
        for (int i = 0; i < 4; ++i) {
            auto s = std::make_shared<Shape>();
            s->graphics().beginFill(0xFFD23F);
            s->graphics().drawCircle(0, 0, 40);
            s->setX(150 + i * 240);
            s->setY(690);
            if (i % 2 == 0) {
                auto glow = std::make_shared<GlowFilter>();
                glow->blurX = glow->blurY = 12;
                s->setFilters({glow});
            } else {
                auto shadow = std::make_shared<DropShadowFilter>();
                shadow->blurX = shadow->blurY = 8;
                s->setFilters({shadow});
            }
            page->addChild(s);
        }
        mover = std::make_shared<Shape>();
        mover->graphics().beginFill(0xD7263D);
        mover->graphics().lineStyle(3, 0x000000);
        mover->graphics().drawCircle(0, 0, 30);
        page->addChild(mover);
    }
};

void report(benchmark::State& state, std::vector<double>& frameMs) {
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    state.counters["p90_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() * 9 / 10];
}

// Draws the page once, then times each frame in which the mover takes one step along its path.
void moveAndRender(benchmark::State& state, HeadlessHost& host, BusyPage& page) {
    Renderer& renderer = host.renderer();
    renderer.render(host.stage());
    std::vector<double> frameMs;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        page.mover->setX(100 + std::fmod(frame * 5.3, 800));
        page.mover->setY(300 + 100 * std::sin(frame * 0.05));
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(renderer.render(host.stage()));
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, frameMs);
}

// The figure that matters: one element moving across the page, everything else standing still.
void BM_RenderBusyPageOneMover(benchmark::State& state) {
    HeadlessHost host;
    BusyPage page(host.stage());
    moveAndRender(state, host, page);
}
BENCHMARK(BM_RenderBusyPageOneMover)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same, with the whole page masked to the stage as the course's movies are: the mask must not turn
// the mover's small redraw into a full one.
void BM_RenderBusyPageOneMoverUnderStageMask(benchmark::State& state) {
    HeadlessHost host;
    BusyPage page(host.stage());
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, Stage::STAGE_WIDTH, Stage::STAGE_HEIGHT);
    page.page->addChild(mask);
    page.page->setMask(mask);
    moveAndRender(state, host, page);
}
BENCHMARK(BM_RenderBusyPageOneMoverUnderStageMask)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A filtered object on the move: its offscreen pass and filter run every frame it lands on a new
// fraction of a pixel.
void BM_RenderBusyPageGlowingMover(benchmark::State& state) {
    HeadlessHost host;
    BusyPage page(host.stage());
    auto glow = std::make_shared<GlowFilter>();
    glow->blurX = glow->blurY = 10;
    page.mover->setFilters({glow});
    moveAndRender(state, host, page);
}
BENCHMARK(BM_RenderBusyPageGlowingMover)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// For comparison: the same page drawn from nothing every frame.
void BM_RenderBusyPageFullRedraw(benchmark::State& state) {
    HeadlessHost host;
    BusyPage page(host.stage());
    Renderer& renderer = host.renderer();
    std::vector<double> frameMs;
    int frame = 0;
    for (auto _ : state) {
        page.mover->setX(100 + (++frame % 800));
        renderer.invalidateAll();
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(renderer.render(host.stage()));
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, frameMs);
}
BENCHMARK(BM_RenderBusyPageFullRedraw)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
