#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"

using namespace platform;

namespace {

struct SchedulerTest : ::testing::Test {
    Runtime runtime{std::make_unique<VirtualClock>()};
    Scheduler& s = runtime.scheduler();
    std::vector<std::string> log;
};

TEST_F(SchedulerTest, TimersFireOnTheFirstTickAtOrAfterTheirDueTime) {
    // At 24 fps the ticks fall at 41.7, 83.3 and 125 ms: a 100 ms timer fires on the third.
    double firedAt = -1;
    s.after(100, [&] { firedAt = s.nowMs(); });
    s.advanceTicks(2);
    EXPECT_EQ(firedAt, -1);
    s.advanceTicks(1);
    EXPECT_DOUBLE_EQ(firedAt, 125);
}

TEST_F(SchedulerTest, EqualDueTimesRunInCreationOrderAndZeroDelayWaitsForTheNextTick) {
    s.after(50, [&] { log.push_back("a"); });
    s.after(50, [&] {
        log.push_back("b");
        s.after(0, [&] { log.push_back("d"); });  // made during a tick: not in the same tick
    });
    s.after(10, [&] { log.push_back("c"); });
    s.advanceBy(84);  // ticks at 41.7 (c) and 83.3 (a, b)
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b"}));
    s.advanceTicks(1);
    EXPECT_EQ(log.back(), "d");
}

TEST_F(SchedulerTest, IntervalsKeepTheirNominalScheduleAndStopWhenCancelled) {
    std::vector<double> times;
    TimerId id = s.every(200, [&] { times.push_back(s.nowMs()); });
    s.advanceBy(650);
    ASSERT_EQ(times.size(), 3u);
    // 200, 400 and 600 ms land on the ticks at 208.3, 416.7 and 625 ms: no drift.
    EXPECT_NEAR(times[0], 208.33, 0.01);
    EXPECT_NEAR(times[1], 416.67, 0.01);
    EXPECT_NEAR(times[2], 625.0, 0.01);
    EXPECT_TRUE(s.cancel(id));
    s.advanceBy(1000);
    EXPECT_EQ(times.size(), 3u);
    EXPECT_FALSE(s.cancel(id));
}

// Each firing is due one interval after the last one was due, not after it ran: an interval rescheduled
// from the tick it ran on would lose a little every period, here a whole tick by the fifth.
TEST_F(SchedulerTest, AnIntervalStaysOnItsScheduleOverManyPeriods) {
    std::vector<double> times;
    s.every(200, [&] { times.push_back(s.nowMs()); });
    s.advanceBy(10000);
    ASSERT_EQ(times.size(), 50u);
    for (size_t k = 1; k <= times.size(); ++k) {
        // The first 24 fps tick at or after k * 200 ms.
        const double tick = std::ceil(k * 200 * 24 / 1000.0 - 1e-9) * 1000 / 24;
        EXPECT_NEAR(times[k - 1], tick, 0.01) << "firing " << k;
    }
}

TEST_F(SchedulerTest, PostsRunOnALaterTurnNeverInsideTheRequest) {
    bool ran = false;
    s.post([&] { ran = true; });
    EXPECT_FALSE(ran);
    s.runTurn();
    EXPECT_TRUE(ran);
}

// The window's loop sleeps until woken; a worker's result must wake it, and be there when it looks.
TEST_F(SchedulerTest, APostFromAWorkerWakesASleepingLoopWhichThenFindsIt) {
    std::mutex m;
    std::condition_variable cv;
    int wakes = 0;
    s.setWakeHandler([&] {
        std::lock_guard lock(m);
        ++wakes;
        cv.notify_one();
    });
    std::thread worker([&] { s.post([&] { log.push_back("decoded"); }); });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return wakes > 0; });
    }
    EXPECT_TRUE(s.runTurn());
    worker.join();
    EXPECT_EQ(log, std::vector<std::string>{"decoded"});
    EXPECT_EQ(wakes, 1);
    s.setWakeHandler(nullptr);
    s.post([] {});
    EXPECT_EQ(wakes, 1);
}

TEST_F(SchedulerTest, TickPhasesRunInOrderAfterTimers) {
    s.addFrameHook(FramePhase::Render, [&] { log.push_back("render"); });
    s.addFrameHook(FramePhase::Tweens, [&] { log.push_back("tweens"); });
    s.addFrameHook(FramePhase::Timeline, [&] { log.push_back("timeline"); });
    s.addFrameHook(FramePhase::EnterFrame, [&] { log.push_back("enterFrame"); });
    s.after(0, [&] { log.push_back("timer"); });
    s.advanceTicks(1);
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "timeline", "enterFrame", "tweens", "render"}));
}

TEST_F(SchedulerTest, AThrowingCallbackIsReportedAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    s.setUncaughtErrorHandler([&](const std::string& m) { errors.push_back(m); });
    s.after(0, [] { throw std::runtime_error("boom"); });
    bool later = false;
    s.after(0, [&] { later = true; });
    s.advanceTicks(1);
    EXPECT_EQ(errors, std::vector<std::string>{"boom"});
    EXPECT_TRUE(later);
}

TEST_F(SchedulerTest, ChangingTheFrameRateRestartsTheGridFromTheLastTick) {
    s.advanceTicks(1);  // 41.67
    s.setFrameRate(10);
    s.advanceTicks(1);
    EXPECT_NEAR(s.nowMs(), 141.67, 0.01);
    EXPECT_THROW(s.setFrameRate(0), std::exception);
}

// Owned by pending callbacks; its teardown calls back into the scheduler, as a component that cancels its
// timer or drops its frame hook does.
struct CallsBackWhenFreed {
    Scheduler* s;
    TimerId timer;
    HookId hook;
    int* freed;
    CallsBackWhenFreed(Scheduler& s, TimerId timer, HookId hook, int& freed)
        : s(&s), timer(timer), hook(hook), freed(&freed) {}
    CallsBackWhenFreed(const CallsBackWhenFreed&) = delete;
    CallsBackWhenFreed& operator=(const CallsBackWhenFreed&) = delete;
    ~CallsBackWhenFreed() {
        s->cancel(timer);
        s->removeFrameHook(hook);
        s->after(10, [] {});
        s->post([] {});
        ++*freed;
    }
};

TEST(SchedulerTeardownTest, CallbacksFreedWithTheRuntimeMayCallBackIn) {
    int freed = 0;
    {
        Runtime rt(std::make_unique<VirtualClock>());
        Scheduler& s = rt.scheduler();
        TimerId timer = s.after(100, [] {});
        HookId hook = s.addFrameHook(FramePhase::Render, [] {});
        auto a = std::make_shared<CallsBackWhenFreed>(s, timer, hook, freed);
        auto b = std::make_shared<CallsBackWhenFreed>(s, timer, hook, freed);
        auto c = std::make_shared<CallsBackWhenFreed>(s, timer, hook, freed);
        s.after(50, [a] {});
        s.addFrameHook(FramePhase::Timers, [b] {});
        s.post([c] {});
    }
    EXPECT_EQ(freed, 3);
}

TEST(ClockTest, WaitsRefuseTimesThatAreNotFiniteOnBothClocks) {
    VirtualClock virtualClock;
    RealClock realClock;
    for (double never : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(virtualClock.waitUntil(never), ArgumentError) << never;
        EXPECT_THROW(realClock.waitUntil(never), ArgumentError) << never;
    }
    virtualClock.waitUntil(250);
    EXPECT_EQ(virtualClock.nowMs(), 250);
    realClock.waitUntil(-1);  // already past: returns at once
}

TEST(RuntimeTest, OnlyOneRuntimeAtATimeAndRandomIsSeeded) {
    double first;
    {
        Runtime rt(std::make_unique<VirtualClock>(), 42);
        EXPECT_THROW(Runtime(std::make_unique<VirtualClock>()), std::exception);
        first = Runtime::current().random().next();
        EXPECT_GE(first, 0.0);
        EXPECT_LT(first, 1.0);
    }
    EXPECT_FALSE(Runtime::exists());
    Runtime again(std::make_unique<VirtualClock>(), 42);
    EXPECT_EQ(again.random().next(), first);
}

}  // namespace
