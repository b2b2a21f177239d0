#pragma once

#include <memory>

#include "platform/core/Clock.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Scheduler.hpp"

namespace platform {

// The process-wide services every layer reaches without a handle: the clock, the one loop and the one
// random source. A host makes exactly one; tests make a fresh one per test.
class Runtime {
public:
    explicit Runtime(std::unique_ptr<Clock> clock, uint64_t randomSeed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();  // throws Error when no runtime exists
    static bool exists();

    Clock& clock() { return *_clock; }
    Scheduler& scheduler() { return _scheduler; }
    Random& random() { return _random; }
    double msSinceStart() const { return _clock->nowMs(); }

private:
    std::unique_ptr<Clock> _clock;
    Scheduler _scheduler;
    Random _random;
};

}  // namespace platform
