// A story panel zooming in (the whole panel drawn scaled on every frame) and a picture dictionary page
// fading in its pictures: one frame each, stepped and drawn. Every figure is real time spent; the virtual
// clock only orders the work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "course/CourseDriver.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "vu/tamble/containers/activities/story/StoryController.hpp"
#include "vu/tamble/containers/picturedictionary/PictureDictionary.hpp"

namespace {

using course_test::CourseDriver;
using vu::tamble::containers::activities::story::StoryController;
using vu::tamble::containers::picturedictionary::PictureDictionary;

const std::string STORY = "externalSWF/{Storytime}/Storytime 1/Activity 1/root.json";
const std::string DICTIONARY = "externalSWF/{Picture Dictionary}/Letter 2/root.json";

double frame(CourseDriver& driver) {
    auto begin = std::chrono::steady_clock::now();
    driver.advanceTicks(1);
    benchmark::DoNotOptimize(driver.host().renderer().render(driver.host().stage()));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_StoryPanelZoomingIn(benchmark::State& state) {
    CourseDriver driver;
    driver.start();
    driver.skipIntro();
    if (!driver.open(STORY)) {
        state.SkipWithError("the story did not open");
        return;
    }
    driver.settle();
    auto found = driver.findAll<StoryController>();
    if (found.size() != 1) {
        state.SkipWithError("no story on the page");
        return;
    }
    auto story = found.front();
    // The wide first panel or the tall second one, by the argument.
    auto part = story->parts().at(size_t(state.range(0)));
    for (auto _ : state) {
        if (!story->isTweening()) {
            // Back to the whole story and into the panel again, outside the measured time.
            state.PauseTiming();
            if (part->isFocused()) {
                driver.tap(*part->returnButton());
                driver.advanceMs(1000);
            }
            driver.tap(*part);
            state.ResumeTiming();
        }
        state.SetIterationTime(frame(driver));
    }
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_StoryPanelZoomingIn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

void BM_DictionaryPageFadingIn(benchmark::State& state) {
    CourseDriver driver;
    driver.start();
    driver.skipIntro();
    if (!driver.open(DICTIONARY) || driver.findAll<PictureDictionary>().size() != 1) {
        state.SkipWithError("the dictionary page did not open");
        return;
    }
    double shown = driver.nowMs();
    for (auto _ : state) {
        // The four fades take 2.6 s; then a refresh presents them again, outside the measured time.
        if (driver.nowMs() - shown > 2700) {
            state.PauseTiming();
            driver.tapBarButton(orvo::vellix::consts::ButtonBarButtons::REFRESH);
            driver.advanceMs(400);
            shown = driver.nowMs();
            state.ResumeTiming();
        }
        state.SetIterationTime(frame(driver));
    }
    if (!driver.uncaughtErrors().empty()) state.SkipWithError(driver.uncaughtErrors().front().c_str());
}
BENCHMARK(BM_DictionaryPageFadingIn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
