#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.hpp"

namespace platform {

using TimerId = uint64_t;
using HookId = uint64_t;
using Callback = std::function<void()>;

// What a frame tick does, in this order.
enum class FramePhase { Timers = 0, Timeline = 1, EnterFrame = 2, Tweens = 3, Render = 4 };

// The one loop of the application. Work arrives in two ways:
//  - posted completions (loader results, probes, decoded sounds) run on a later turn, never inside the
//    call that asked for them; a turn runs the posts as they stood when it began;
//  - frame ticks at the stage frame rate. Runtime timers are frame-quantised: a timer fires on the first
//    tick at or after its due time, never in the tick that created it, equal due times in creation order.
// Everything a callback throws is caught here, handed to the uncaught-error handler and suppressed.
class Scheduler {
public:
    explicit Scheduler(Clock& clock);
    // Frees the pending callbacks first, while every table is still whole: what they own may call back in.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Clock& clock() { return _clock; }
    double nowMs() const { return _clock.nowMs(); }

    // Runtime timers. A delay of 0 ms fires on the next tick.
    TimerId after(double ms, Callback fn);
    TimerId every(double ms, Callback fn);
    bool cancel(TimerId id);  // false when it already fired or never existed
    bool isPending(TimerId id) const { return _timers.count(id) != 0; }
    size_t pendingTimers() const { return _timers.size(); }

    // Deferred completion. Safe to call from any thread.
    void post(Callback fn);
    bool hasPosts() const;
    // Called on the posting thread after each post, so a loop asleep in its window system's wait wakes
    // for a worker's result instead of at the next tick. It must not post or call back in.
    void setWakeHandler(Callback fn);

    void setFrameRate(double fps);  // 1 to 1000 frames per second
    double frameRate() const { return _fps; }
    double frameMs() const { return 1000.0 / _fps; }
    uint64_t ticksRun() const { return _ticksRun; }
    double nextTickTime() const;

    HookId addFrameHook(FramePhase phase, Callback fn);
    void removeFrameHook(HookId id);

    // Driving the loop.
    bool runTurn();  // true when anything ran
    void runTick();  // one frame tick at the clock's current time
    // Virtual clock only: turns and ticks in time order up to now + ms, then the clock stands there.
    void advanceBy(double ms);
    // Virtual clock only: exactly n more ticks (with the turns before and after each).
    void advanceTicks(int n);
    void drainTurns();  // runs turns until no posts are left (bounded, so a post loop cannot hang)

    using ErrorHandler = std::function<void(const std::string& message)>;
    void setUncaughtErrorHandler(ErrorHandler handler);
    // Runs fn; anything it throws goes to the uncaught-error handler.
    void guard(const Callback& fn) noexcept;

private:
    struct Timer {
        double due;
        double interval;  // 0 for one-shot
        bool repeating;
        Callback fn;
    };
    struct Hook {
        HookId id;
        FramePhase phase;
        Callback fn;
    };

    TimerId addTimer(double ms, bool repeating, Callback fn);
    void runTimers(double now);
    void requireVirtual(const char* what) const;

    Clock& _clock;
    double _fps = 24;
    double _tickOrigin = 0;
    uint64_t _tickIndex = 1;  // index of the next tick relative to _tickOrigin
    uint64_t _ticksRun = 0;

    TimerId _nextTimerId = 1;
    std::map<TimerId, Timer> _timers;
    std::set<std::pair<double, TimerId>> _queue;  // (due, id): due time, then creation order

    mutable std::mutex _postMutex;
    std::deque<Callback> _posts;
    Callback _wake;  // under _postMutex

    HookId _nextHookId = 1;
    std::vector<Hook> _hooks;  // ordered by phase, then registration

    ErrorHandler _errorHandler;
};

}  // namespace platform
