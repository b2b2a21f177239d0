#include "orvo/utils/Ticker.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Runtime.hpp"

namespace {

using orvo::utils::Ticker;

class TickerTest : public ::testing::Test {
protected:
    TickerTest() {
        runtime.scheduler().setUncaughtErrorHandler([this](const std::string& m) { errors.push_back(m); });
    }
    void advance(double ms) { runtime.scheduler().advanceBy(ms); }
    double now() { return runtime.msSinceStart(); }
    static std::vector<double> gaps(const std::vector<double>& times) {
        std::vector<double> result;
        for (size_t i = 1; i < times.size(); ++i) result.push_back(times[i] - times[i - 1]);
        return result;
    }

    platform::Runtime runtime{std::make_unique<platform::VirtualClock>()};
    std::vector<std::string> errors;
};

TEST_F(TickerTest, ACountOfNGivesNCallbacksAndZeroOrMinusOneRunsOn) {
    struct Case {
        int count;
        size_t atLeast;  // exactly this many when the count stops the ticker
        bool stoppedByItself;
    };
    for (const Case c : {Case{3, 3, true}, Case{1, 1, true}, Case{0, 20, false}, Case{-1, 20, false}}) {
        SCOPED_TRACE(c.count);
        int calls = 0;
        auto ticker = Ticker::create([&] { ++calls; }, 64, c.count);
        ticker->start();
        advance(2000);
        // At 24 frames per second a 64 ms wait ends on the second frame after it began.
        if (c.stoppedByItself)
            EXPECT_EQ(static_cast<size_t>(calls), c.atLeast);
        else
            EXPECT_GE(static_cast<size_t>(calls), c.atLeast);
        EXPECT_EQ(ticker->isStopped(), c.stoppedByItself);
        ticker->stop();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TickerTest, WaitsOnTheSchedulerSoFramesGoOnMeanwhile) {
    std::vector<double> callbacks;
    auto ticker = Ticker::create([&] { callbacks.push_back(now()); }, 64);
    auto framesBefore = runtime.scheduler().ticksRun();
    ticker->start();
    advance(1000);
    EXPECT_NEAR(static_cast<double>(runtime.scheduler().ticksRun() - framesBefore), 24, 1);  // no frame lost
    ASSERT_GE(callbacks.size(), 3u);
    for (double gap : gaps(callbacks)) {
        EXPECT_GE(gap, 64.0);
        EXPECT_LT(gap, 64.0 + runtime.scheduler().frameMs());
    }
}

TEST_F(TickerTest, FeedbackCutsTheWaitAfterALateTick) {
    advance(1000);
    std::vector<double> plain, corrected;
    std::shared_ptr<Ticker> withFeedback;
    auto without = Ticker::create([&] { plain.push_back(now()); }, 64, 4);
    withFeedback = Ticker::create(
        [&] {
            corrected.push_back(now());
            withFeedback->tickFeedback();
        },
        64, 4);
    without->start();
    withFeedback->start();
    advance(1000);
    const double frame = runtime.scheduler().frameMs();
    ASSERT_EQ(plain.size(), 4u);
    ASSERT_EQ(corrected.size(), 4u);
    for (double gap : gaps(plain)) EXPECT_NEAR(gap, 2 * frame, 1e-6);
    // The first feedback counts all the time since start as lateness, so the next wait is 0: one frame.
    // The tick after that is early, so the wait goes back to the full tick time.
    auto g = gaps(corrected);
    EXPECT_NEAR(g[0], frame, 1e-6);
    EXPECT_NEAR(g[1], 2 * frame, 1e-6);
    withFeedback->stop();
}

TEST_F(TickerTest, StopEndsBothChainsAndResetNeverCallsADroppedCallback) {
    int calls = 0;
    auto ticker = Ticker::create([&] { ++calls; }, 64);
    ticker->start();
    ticker->start();  // a second chain beside the first
    advance(100);
    EXPECT_EQ(calls, 2);
    ticker->stop();
    advance(500);
    EXPECT_EQ(calls, 2);

    ticker->start();
    ticker->start();
    ticker->reset();  // one chain survives the cancel; it must find no callback to call
    advance(500);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TickerTest, ATickerThatIsGoneSchedulesNothingMore) {
    int calls = 0;
    auto ticker = Ticker::create([&] { ++calls; }, 32);
    ticker->start();
    ticker->start();
    ticker.reset();
    EXPECT_EQ(runtime.scheduler().pendingTimers(), 0u);
    advance(500);
    EXPECT_EQ(calls, 0);
}

TEST_F(TickerTest, ACallbackMayResetItsOwnTicker) {
    int calls = 0;
    std::shared_ptr<Ticker> ticker;
    ticker = Ticker::create(
        [&] {
            ++calls;
            ticker->reset();
            ticker.reset();  // the owner lets go inside the callback
        },
        32);
    ticker->start();
    advance(500);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(errors.empty());
}

// The reset drops the callback while it is still running: what it holds must live until it returns.
TEST_F(TickerTest, ACallbackKeepsWhatItHoldsWhileItResetsItsTicker) {
    struct Held {
        explicit Held(bool* flag) : alive(flag) {}
        ~Held() { *alive = false; }
        bool* alive;
    };
    bool alive = true, aliveAfterReset = false;
    std::shared_ptr<Ticker> ticker;
    auto held = std::make_shared<Held>(&alive);
    ticker = Ticker::create(
        [&, held] {
            ticker->reset();
            aliveAfterReset = alive && held->alive == &alive;
        },
        32);
    held.reset();
    ticker->start();
    advance(200);
    EXPECT_TRUE(aliveAfterReset);
    EXPECT_FALSE(alive);  // let go once the callback has returned
}

}  // namespace
