// The letter page and the picture scenes: one frame of Unit 1's letter page while a picture grows in and a
// letter is written stroke by stroke, and one frame of the busiest scenes (Units 5 and 13: nine clips,
// the one with its matching exercise too) while a clip hops. Every figure is real time spent; the virtual
// clock only orders the work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "course/CourseDriver.hpp"
#include "platform/render/Renderer.hpp"
#include "vu/tamble/containers/activities/listenpointrepeat/ListenPointRepeat.hpp"
#include "vu/tamble/containers/activities/tracing/AnimatingTrace.hpp"
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"

namespace {

using course_test::CourseDriver;
using vu::tamble::containers::activities::listenpointrepeat::ListenPointRepeat;
using vu::tamble::containers::activities::tracing::AnimatingTrace;
using vu::tamble::display::components::animatingmc::InteractiveAnimatingMC;

void renderFrame(CourseDriver& driver) {
    benchmark::DoNotOptimize(driver.host().renderer().render(driver.host().stage()));
}

template <class Frame>
void timeFrames(benchmark::State& state, CourseDriver& driver, Frame&& beforeFrame) {
    int frame = 0;
    for (auto _ : state) {
        beforeFrame(frame++);
        auto begin = std::chrono::steady_clock::now();
        driver.advanceTicks(1);
        if (state.range(0)) renderFrame(driver);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}

void BM_LetterPageFrameWhileAPictureGrowsAndALetterIsWritten(benchmark::State& state) {
    CourseDriver driver;
    driver.start();
    driver.skipIntro();
    if (!driver.open("externalSWF/{Unit 1}/Lesson 1/Activity 1/root.json")) {
        state.SkipWithError("the letter page did not open");
        return;
    }
    auto lpr = driver.findAll<ListenPointRepeat>();
    auto traces = driver.findAll<AnimatingTrace>();
    if (lpr.size() != 1 || traces.size() != 2) {
        state.SkipWithError("no presentation with two writing boards on the page");
        return;
    }
    // The whole presentation first, so every picture and label is in.
    driver.advanceMs(40000);
    auto picture = lpr.front()->images().back();
    timeFrames(state, driver, [&](int frame) {
        // A growth lasts 24 frames; start it and the writing of the capital again, outside the measured time.
        if (frame % 24 == 0) {
            traces.front()->refresh();
            traces.front()->playAnimation();
            picture->refresh();
            picture->animationInit();
            driver.advanceTicks(0);
        }
    });
}
BENCHMARK(BM_LetterPageFrameWhileAPictureGrowsAndALetterIsWritten)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

void BM_SceneFrameWhileAClipHops(benchmark::State& state) {
    CourseDriver driver;
    driver.start();
    driver.skipIntro();
    const std::string page = "externalSWF/{Unit " + std::to_string(state.range(1)) + "}/Lesson 1/Activity 2/root.json";
    if (!driver.open(page)) {
        state.SkipWithError("the scene did not open");
        return;
    }
    driver.settle();
    auto clips = driver.findAll<InteractiveAnimatingMC>();
    if (clips.size() < 9) {
        state.SkipWithError("fewer clips than the busiest scenes have");
        return;
    }
    timeFrames(state, driver, [&](int frame) {
        // Each clip in turn, a little before the one before it has ended.
        if (frame % 16 == 0) {
            clips[size_t(frame / 16) % clips.size()]->playAnimation();
            driver.advanceTicks(0);
        }
    });
}
BENCHMARK(BM_SceneFrameWhileAClipHops)
    ->Args({1, 5})
    ->Args({1, 13})
    ->Args({0, 13})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
