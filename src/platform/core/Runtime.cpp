/*
 * Keeps the one live Runtime in a global pointer, which the constructor sets and the destructor
 * clears.
 */
#include "platform/core/Runtime.hpp"

#include "platform/core/Error.hpp"

namespace platform {

namespace {
Runtime* g_current = nullptr;
}

// The clock is built first, because the scheduler keeps a reference to it and reads its time at
// once.
Runtime::Runtime(std::unique_ptr<Clock> clock, uint64_t randomSeed)
    : _clock(clock ? std::move(clock) : throw ArgumentError("a runtime needs a clock")),
      _scheduler(*_clock),
      _random(randomSeed) {
    if (g_current) throw Error("a runtime already exists");
    g_current = this;
}

Runtime::~Runtime() {
    if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::current() {
    if (!g_current) throw Error("no runtime: create a host first");
    return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

}  // namespace platform
