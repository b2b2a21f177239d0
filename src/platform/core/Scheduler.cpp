#include "platform/core/Scheduler.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"

namespace platform {

namespace {
// Tick and due times are sums of doubles; this absorbs their rounding.
constexpr double kTimeEpsilon = 1e-6;
// A chain of posts that keeps re-posting itself at one instant must not freeze the loop.
constexpr int kMaxTurnsPerDrain = 100000;
}  // namespace

Scheduler::Scheduler(Clock& clock) : _clock(clock) {
    _tickOrigin = clock.nowMs();
    _errorHandler = [](const std::string& message) { Log::error("Uncaught error: " + message); };
}

Scheduler::~Scheduler() {
    // A callback may hold the last reference to an object whose teardown cancels a timer, drops a hook or
    // even adds work; each round frees what is left with the tables empty but alive.
    for (int round = 0; round < 100; ++round) {
        std::map<TimerId, Timer> timers;
        std::vector<Hook> hooks;
        std::deque<Callback> posts;
        timers.swap(_timers);
        _queue.clear();
        hooks.swap(_hooks);
        {
            std::lock_guard lock(_postMutex);
            posts.swap(_posts);
        }
        if (timers.empty() && hooks.empty() && posts.empty()) break;
    }
}

TimerId Scheduler::addTimer(double ms, bool repeating, Callback fn) {
    if (!std::isfinite(ms) || ms < 0) throw ArgumentError("timer delay must be a finite number >= 0");
    if (!fn) throw ArgumentError("timer callback is empty");
    TimerId id = _nextTimerId++;
    double due = nowMs() + ms;
    _timers.emplace(id, Timer{due, ms, repeating, std::move(fn)});
    _queue.emplace(due, id);
    return id;
}

TimerId Scheduler::after(double ms, Callback fn) {
    return addTimer(ms, false, std::move(fn));
}

TimerId Scheduler::every(double ms, Callback fn) {
    return addTimer(ms, true, std::move(fn));
}

bool Scheduler::cancel(TimerId id) {
    auto it = _timers.find(id);
    if (it == _timers.end()) return false;
    _queue.erase({it->second.due, id});
    _timers.erase(it);
    return true;
}

void Scheduler::post(Callback fn) {
    if (!fn) throw ArgumentError("posted callback is empty");
    std::lock_guard lock(_postMutex);
    _posts.push_back(std::move(fn));
    // Under the lock, so the handler cannot be swapped out while a worker is inside it.
    if (_wake) _wake();
}

void Scheduler::setWakeHandler(Callback fn) {
    std::lock_guard lock(_postMutex);
    _wake = std::move(fn);
}

bool Scheduler::hasPosts() const {
    std::lock_guard lock(_postMutex);
    return !_posts.empty();
}

void Scheduler::setFrameRate(double fps) {
    if (!std::isfinite(fps) || fps < 1 || fps > 1000)
        throw ArgumentError("frame rate must be between 1 and 1000 frames per second");
    if (fps == _fps) return;
    // The next tick comes one new frame after the last one that ran.
    double last = nextTickTime() - frameMs();
    _fps = fps;
    _tickOrigin = last;
    _tickIndex = 1;
}

double Scheduler::nextTickTime() const {
    return _tickOrigin + (static_cast<double>(_tickIndex) * 1000.0) / _fps;
}

HookId Scheduler::addFrameHook(FramePhase phase, Callback fn) {
    if (!fn) throw ArgumentError("frame hook is empty");
    HookId id = _nextHookId++;
    auto pos = std::upper_bound(_hooks.begin(), _hooks.end(), phase,
                                [](FramePhase p, const Hook& h) { return p < h.phase; });
    _hooks.insert(pos, Hook{id, phase, std::move(fn)});
    return id;
}

void Scheduler::removeFrameHook(HookId id) {
    std::erase_if(_hooks, [id](const Hook& h) { return h.id == id; });
}

bool Scheduler::runTurn() {
    std::deque<Callback> batch;
    {
        std::lock_guard lock(_postMutex);
        batch.swap(_posts);
    }
    for (auto& fn : batch) guard(fn);
    return !batch.empty();
}

void Scheduler::drainTurns() {
    for (int i = 0; i < kMaxTurnsPerDrain && runTurn(); ++i) {
    }
}

void Scheduler::runTimers(double now) {
    // Timers made during this pass wait for the next tick, even when already due.
    TimerId limit = _nextTimerId;
    std::vector<std::pair<double, TimerId>> deferred;
    while (!_queue.empty() && _queue.begin()->first <= now + kTimeEpsilon) {
        auto [due, id] = *_queue.begin();
        _queue.erase(_queue.begin());
        if (id >= limit) {
            deferred.emplace_back(due, id);
            continue;
        }
        auto it = _timers.find(id);
        if (it == _timers.end()) continue;
        Callback fn = it->second.fn;
        if (it->second.repeating) {
            // The next due time follows the nominal schedule, so intervals do not drift with the frame grid;
            // an interval that falls behind fires once per tick until it catches up.
            it->second.due = due + std::max(it->second.interval, kTimeEpsilon);
            deferred.emplace_back(it->second.due, id);
        } else {
            _timers.erase(it);
        }
        guard(fn);
    }
    for (auto& entry : deferred)
        if (_timers.count(entry.second)) _queue.insert(entry);
}

void Scheduler::runTick() {
    double now = nowMs();
    ++_ticksRun;
    // Later ticks keep to the grid; ticks the loop was too late for are skipped, not bunched.
    double elapsedTicks = std::floor((now - _tickOrigin) * _fps / 1000.0 + kTimeEpsilon);
    _tickIndex = std::max<uint64_t>(_tickIndex + 1, static_cast<uint64_t>(std::max(0.0, elapsedTicks)) + 1);

    runTimers(now);
    std::vector<Hook> hooks = _hooks;
    for (const Hook& hook : hooks) {
        bool alive =
            std::any_of(_hooks.begin(), _hooks.end(), [&](const Hook& h) { return h.id == hook.id; });
        if (alive) guard(hook.fn);
    }
}

void Scheduler::requireVirtual(const char* what) const {
    if (!_clock.isVirtual()) throw Error(std::string(what) + " needs the virtual clock");
}

void Scheduler::advanceBy(double ms) {
    requireVirtual("advanceBy");
    if (!std::isfinite(ms) || ms < 0) throw ArgumentError("advanceBy needs a finite time >= 0");
    auto& clock = static_cast<VirtualClock&>(_clock);
    double target = nowMs() + ms;
    for (;;) {
        drainTurns();
        double t = nextTickTime();
        if (t > target + kTimeEpsilon) break;
        clock.setNow(t);
        runTick();
    }
    clock.setNow(target);
    drainTurns();
}

void Scheduler::advanceTicks(int n) {
    requireVirtual("advanceTicks");
    auto& clock = static_cast<VirtualClock&>(_clock);
    for (int i = 0; i < n; ++i) {
        drainTurns();
        clock.setNow(nextTickTime());
        runTick();
    }
    drainTurns();
}

void Scheduler::setUncaughtErrorHandler(ErrorHandler handler) {
    _errorHandler = handler ? std::move(handler)
                            : [](const std::string& message) { Log::error("Uncaught error: " + message); };
}

void Scheduler::guard(const Callback& fn) noexcept {
    try {
        fn();
    } catch (const std::exception& e) {
        try {
            _errorHandler(e.what());
        } catch (...) {
            Log::error("the uncaught-error handler itself failed");
        }
    } catch (...) {
        try {
            _errorHandler("unknown exception");
        } catch (...) {
            Log::error("the uncaught-error handler itself failed");
        }
    }
}

}  // namespace platform
