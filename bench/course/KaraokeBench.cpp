// Karaoke pages while they follow the song: one frame of Unit 1's karaoke song while the dot crosses its
// words and the trail's mask is redrawn, one frame of Unit 1's reading while a picture grows, and, on the
// real clock, how many of the song's samples come late while the page is drawn every frame. Every frame
// figure is real time spent; the virtual clock only orders the work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "course/CourseDriver.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "vu/tamble/containers/activities/karaoke/KaraokeController.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeSongController.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"

namespace {

using course_test::CourseDriver;
using vu::tamble::containers::activities::karaoke::KaraokeController;
using vu::tamble::containers::activities::karaokesong::KaraokeSongController;

const std::string SONG = "externalSWF/{Unit 1}/Lesson 1/Activity 3/root.json";
const std::string READING = "externalSWF/{Unit 1}/Lesson 2/Activity 1/root.json";

void renderFrame(CourseDriver& driver) {
    benchmark::DoNotOptimize(driver.host().renderer().render(driver.host().stage()));
}

std::shared_ptr<vu::tamble::display::components::audioplayer::TambleAudioPlayer> player(
    CourseDriver& driver) {
    auto bar = std::dynamic_pointer_cast<vu::tamble::display::buttonbar::TambleButtonBar>(driver.bar());
    return bar ? bar->getAudioPlayer() : nullptr;
}

// Opens the page and brings the player up; false when either fails.
bool openPage(CourseDriver& driver, const std::string& path) {
    driver.start();
    driver.skipIntro();
    if (!driver.open(path)) return false;
    driver.settle();
    driver.tapBarButton(orvo::vellix::consts::ButtonBarButtons::AUDIOPLAYER);
    driver.settle();
    return player(driver) != nullptr;
}

// Plays the page's track up to `ms`.
bool playTo(CourseDriver& driver, int ms) {
    auto audio = player(driver);
    audio->playAudio();
    return driver.waitFor([&] { return audio->progress() >= ms; }, ms + 10000.0);
}

bool playPage(CourseDriver& driver, const std::string& path, int ms) {
    return openPage(driver, path) && playTo(driver, ms);
}

template <class Frame>
void timeFrames(benchmark::State& state, CourseDriver& driver, Frame&& beforeFrame) {
    for (auto _ : state) {
        beforeFrame();
        auto begin = std::chrono::steady_clock::now();
        driver.advanceTicks(1);
        if (state.range(0)) renderFrame(driver);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}

// From the first sung word on, 300 frames: the dot hops word by word over lines 1 to 3 and the next verse.
void BM_KaraokeSongFrameWhileTheDotMoves(benchmark::State& state) {
    CourseDriver driver;
    if (!playPage(driver, SONG, 5400) || driver.findAll<KaraokeSongController>().size() != 1) {
        state.SkipWithError("the karaoke song did not play");
        return;
    }
    timeFrames(state, driver, [] {});
}
BENCHMARK(BM_KaraokeSongFrameWhileTheDotMoves)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(300);

// The reading from its first picture item on: pictures grow and shrink while the words turn blue.
void BM_KaraokeReadingFrameWhileAPictureGrows(benchmark::State& state) {
    CourseDriver driver;
    if (!openPage(driver, READING)) {
        state.SkipWithError("the karaoke reading did not open");
        return;
    }
    auto found = driver.findAll<KaraokeController>();
    if (found.size() != 1 || found.front()->images()->props().empty()) {
        state.SkipWithError("no karaoke reading with pictures on the page");
        return;
    }
    if (!playTo(driver, found.front()->images()->props().front()->startTime)) {
        state.SkipWithError("the karaoke reading did not play");
        return;
    }
    timeFrames(state, driver, [] {});
}
BENCHMARK(BM_KaraokeReadingFrameWhileAPictureGrows)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(200);

// On the real clock, 30 s of the song with the page drawn every frame as the window would: the share of
// samples that come more than one interval after they were due ("late%"), the mean and longest gap.
void BM_KaraokeSongSamplesOnTheRealClock(benchmark::State& state) {
    CourseDriver::Options options;
    options.realClock = true;
    CourseDriver driver(options);
    if (!playPage(driver, SONG, 0)) {
        state.SkipWithError("the karaoke song did not play");
        return;
    }
    auto songs = driver.findAll<KaraokeSongController>();
    if (songs.size() != 1) {
        state.SkipWithError("no karaoke song on the page");
        return;
    }
    auto song = songs.front();
    auto& scheduler = driver.host().scheduler();
    std::vector<double> samples;
    const auto hook = scheduler.addFrameHook(platform::FramePhase::Render, [&] {
        renderFrame(driver);
        if (song->lastSampleMs() > 0 && (samples.empty() || samples.back() != song->lastSampleMs()))
            samples.push_back(song->lastSampleMs());
    });
    for (auto _ : state) driver.advanceMs(30000);
    scheduler.removeFrameHook(hook);
    const double interval = song->interval();
    int late = 0;
    double longest = 0, total = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        const double gap = samples[i] - samples[i - 1];
        if (gap > 2 * interval) ++late;  // due one interval after the last, and more than one late
        longest = std::max(longest, gap);
        total += gap;
    }
    if (samples.size() < 2) {
        state.SkipWithError("the song took no samples");
        return;
    }
    const double gaps = static_cast<double>(samples.size() - 1);
    state.counters["samples"] = static_cast<double>(samples.size());
    state.counters["late%"] = 100.0 * late / gaps;
    state.counters["meanGapMs"] = total / gaps;
    state.counters["longestGapMs"] = longest;
}
BENCHMARK(BM_KaraokeSongSamplesOnTheRealClock)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
