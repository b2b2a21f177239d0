#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "platform/core/Scheduler.hpp"

namespace orvo::utils {

// A periodic callback with a tick time in milliseconds, an optional tick count and a lateness correction.
// It alternates a tick step (note the clock, then wait) and a tock step (the callback). The wait is a timer
// of the runtime's scheduler, so frames, input and sounds go on while it waits.
//
//   auto ticker = Ticker::create([this] { update(); }, 32);
//   ticker->start();            // inside update(): ticker->tickFeedback() to correct for lateness
class Ticker : public std::enable_shared_from_this<Ticker> {
    struct Key {};

public:
    using Callback = std::function<void()>;

    // A count of N from 1 up gives N callbacks; -1 (the default) or 0 runs without limit.
    static std::shared_ptr<Ticker> create(Callback callBack, double tickTime, int ticksToTimeout = -1);
    Ticker(Key, Callback callBack, double tickTime, int ticksToTimeout);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    // Clears the stopped flag and runs the tick step at once. Starting a running ticker starts a second
    // chain beside the first.
    void start();
    // Called from inside the callback: a late tick shortens the following waits, cumulatively.
    void tickFeedback();
    void setTickTime(int ms);
    int ticksToTimeout() const { return _ticksToTimeout; }
    // Cancels the last scheduled step; another chain ends at its next step.
    void stop();
    // Drops the callback and zeroes the times; the ticker is not used again.
    void reset();
    bool isStopped() const { return stopped; }

private:
    void tick();
    void tock();
    void schedule(double delayMs, void (Ticker::*step)());
    static int64_t clock();

    Callback _callBack;
    double _tickTime;
    int _ticksToTimeout;
    int64_t realTick;
    int64_t msToFeedback = 0;
    bool stopped = false;
    int64_t t = 0;
    platform::TimerId id = 0;

    platform::Scheduler* _scheduler;
    std::set<platform::TimerId> _pending;  // every chain's next step, cancelled when the ticker goes
};

}  // namespace orvo::utils
