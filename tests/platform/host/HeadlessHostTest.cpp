/*
 * Drives scenes through a HeadlessHost on a virtual clock and inspects the outcome: captured
 * pixels, heard events, collected errors and the mixer's log. Time is moved on by advanceMs and
 * advanceTicks, so results do not depend on the machine's speed. A test typically builds its own
 * host, sets up a scene or listeners, then sends input or advances the clock before it checks.
 * Application::deviceInfo() is read while a host exists, since it reflects that host's options.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/input/GestureEvent.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/input/PanGesture.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/media/AudioOutput.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/media/Sound.hpp"
#include "platform/render/PngFile.hpp"

using namespace platform;

namespace {

// What one run of a small animated scene leaves behind, to compare two runs.
struct RunResult {
    std::vector<uint32_t> pixels;
    double ballX = 0;
    double randomDraw = 0;
    std::vector<double> timerTimes;
    int clicks = 0;
};

// Plays one fixed script: 500 ms, a tap on the ball, 733 ms more, then reads position, random
// generator and frame. A dependence on real time or an unseeded draw could make two results
// differ.
RunResult runScene() {
    HeadlessHost::Options options;
    options.randomSeed = 42;
    HeadlessHost host(options);
    auto ball = std::make_shared<Shape>();
    ball->graphics().beginFill(0x3366CC);
    ball->graphics().drawCircle(0, 0, 30);
    ball->setY(300);
    // The listener is stored in the ball itself, so a shared pointer here would make the ball own
    // itself and never be freed.
    std::weak_ptr<Shape> weak = ball;
    ball->addEventListener(Event::ENTER_FRAME, [weak](Event&) {
        // Position follows from the time since start, not from a sum of steps: at 500 ms it is 100
        // + 185 = 285. The remainder keeps x from 100 up to, but not including, 900.
        if (auto b = weak.lock()) b->setX(100 + std::fmod(Runtime::current().msSinceStart() * 0.37, 800));
    });
    host.stage().addChild(ball);

    RunResult r;
    ball->addEventListener(PointerEvent::CLICK, [&r](Event&) { ++r.clicks; });
    // At 24 ticks a second a tick lasts about 41.67 ms, so 130 ms falls between tick 3 (125 ms)
    // and tick 4 (166.67 ms), and the timer first runs at tick 4.
    host.scheduler().every(130, [&r, &host] { r.timerTimes.push_back(host.nowMs()); });
    host.advanceMs(500);
    host.tap(*ball);
    host.advanceMs(733);
    r.ballX = ball->x();
    r.randomDraw = host.runtime().random().next();
    auto frame = host.capture();
    // Copied as one run of width times height values, which relies on rows without padding; the
    // copy outlives the host.
    r.pixels.assign(frame->data(), frame->data() + static_cast<size_t>(frame->width()) * frame->height());
    return r;
}

TEST(HeadlessHost, TwoRunsOfOneSceneAreIdentical) {
    RunResult a = runScene();
    RunResult b = runScene();
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(a.ballX, b.ballX);
    EXPECT_EQ(a.randomDraw, b.randomDraw);
    EXPECT_EQ(a.timerTimes, b.timerTimes);
    // Stops here when no timer fired, because the next check reads element 0.
    ASSERT_FALSE(a.timerTimes.empty());
    // Timers are frame-quantised on the virtual clock: each fires on the first tick at or after its time.
    EXPECT_NEAR(a.timerTimes[0], 1000.0 / 24 * 4, 1e-6);
    EXPECT_TRUE(a.pixels == b.pixels);
}

TEST(HeadlessHost, CaptureShowsTheStageAndWritesAPng) {
    HeadlessHost host;
    host.stage().setColor(0x102030);
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(0xFF8000);
    box->graphics().drawRect(100, 100, 50, 50);
    host.stage().addChild(box);
    auto frame = host.capture();
    ASSERT_EQ(frame->width(), Stage::STAGE_WIDTH);
    ASSERT_EQ(frame->height(), Stage::STAGE_HEIGHT);
    // The mask drops the top byte, alpha, so just the colour is compared. (125,125) is the centre
    // of the box, and (10,10) shows bare stage.
    EXPECT_EQ(frame->getPixel(125, 125) & 0xFFFFFF, 0xFF8000u);
    EXPECT_EQ(frame->getPixel(10, 10) & 0xFFFFFF, 0x102030u);

    std::string path = ::testing::TempDir() + "headless_capture.png";
    host.capturePng(path);
    auto back = PngFile::read(path);
    EXPECT_EQ(back->getPixel(125, 125) & 0xFFFFFF, 0xFF8000u);
    EXPECT_THROW(host.capturePng("/nonexistent-folder/x.png"), IOError);
}

TEST(HeadlessHost, ScriptedTouchesReachPointerAndGestures) {
    HeadlessHost host;
    auto page = std::make_shared<Shape>();
    page->graphics().beginFill(0xEEEEEE);
    page->graphics().drawRect(0, 0, 1024, 768);
    host.stage().addChild(page);
    auto pan = std::make_shared<PanGesture>(page);
    double dx = 0;
    pan->addEventListener(GestureEvent::GESTURE_BEGAN,
                          [&](Event& e) { dx += static_cast<GestureEvent&>(e).dx(); });
    // Both kinds of event are summed, so the total is the full 175 - 100 = 75 however the gesture
    // splits it; movement made before it began must not be lost.
    pan->addEventListener(GestureEvent::GESTURE_CHANGED,
                          [&](Event& e) { dx += static_cast<GestureEvent&>(e).dx(); });
    host.input().addGesture(pan);
    int downs = 0;
    page->addEventListener(PointerEvent::MOUSE_DOWN, [&](Event&) { ++downs; });

    host.touch(1, TouchPhase::Began, {100, 100});
    host.touch(1, TouchPhase::Moved, {130, 100});
    host.touch(1, TouchPhase::Moved, {175, 100});
    host.touch(1, TouchPhase::Ended, {175, 100});
    EXPECT_EQ(downs, 1);
    EXPECT_DOUBLE_EQ(dx, 75);
    EXPECT_THROW(host.tap(*std::make_shared<Shape>()), ArgumentError);  // not on the stage
}

TEST(HeadlessHost, DeactivationGoesToApplicationListenersNeverToDisplayObjects) {
    HeadlessHost host;
    auto child = std::make_shared<Shape>();
    host.stage().addChild(child);
    int events = 0, notices = 0;
    for (const char* type : {"activate", "deactivate"}) {
        host.stage().addEventListener(type, [&](Event&) { ++events; });
        child->addEventListener(type, [&](Event&) { ++events; });
    }
    // Failing listeners are reported like any handler's failure, and the rest still hear the notice.
    Application::addDeactivationListener([] { throw Error("listener failed"); });
    // Not an Error, nor an exception class at all, so there is no message to take and it is
    // recorded as "unknown exception".
    Application::addDeactivationListener([] { throw 42; });
    Application::addDeactivationListener([&] { ++notices; });
    host.deactivate();
    host.advanceTicks(1);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(host.uncaughtErrors(), (std::vector<std::string>{"listener failed", "unknown exception"}));
}

TEST(HeadlessHost, DeviceInfoIsWhatTheTestSays) {
    HeadlessHost::Options options;
    options.deviceInfo.manufacturer = "Android Linux";
    options.deviceInfo.touchscreen = TouchscreenType::Any;
    options.deviceInfo.physicalKeyboard = KeyboardType::None;
    options.deviceInfo.screenDpi = 320;
    HeadlessHost host(options);
    const DeviceInfo& info = Application::deviceInfo();
    EXPECT_EQ(info.operatingSystem(), "Android");
    EXPECT_TRUE(info.hasTouchscreen());
    EXPECT_EQ(info.physicalKeyboard, KeyboardType::None);
    EXPECT_EQ(info.screenDpi, 320);
    EXPECT_EQ(DeviceInfo{}.operatingSystem(), std::nullopt);  // "Linux" names none of the four
    EXPECT_EQ(DeviceInfo::manufacturerFor("Mac OS X"), "Macintosh");
}

TEST(HeadlessHost, SoundsFollowTheVirtualClockAndAreLogged) {
    HeadlessHost host;
    // Half a second of a quiet tone.
    std::vector<float> pcm(static_cast<size_t>(AudioOutput::SAMPLE_RATE / 2) * AudioOutput::CHANNELS, 0.25f);
    auto sound = std::make_shared<Sound>("assets/sounds/tone.mp3", std::move(pcm));
    auto channel = host.mixer().play(sound, 0, 1);
    // The tone is 500 ms long, so it is still playing here; the next 400 ms take the clock to 600
    // ms, past its end, and the log gains its Stopped entry.
    host.advanceMs(200);
    EXPECT_NEAR(channel->position(), 200, 1);
    host.advanceMs(400);
    const auto& log = host.mixer().log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, Mixer::LogEntry::Kind::Started);
    EXPECT_EQ(log[0].path, "assets/sounds/tone.mp3");
    EXPECT_EQ(log[1].kind, Mixer::LogEntry::Kind::Stopped);
    EXPECT_EQ(log[1].reason, Mixer::StopReason::NaturalEnd);
}

}  // namespace
