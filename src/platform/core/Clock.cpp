#include "platform/core/Clock.hpp"

#include <cmath>
#include <thread>

#include "platform/core/Error.hpp"

namespace platform {

void VirtualClock::setNow(double ms) {
    if (!std::isfinite(ms)) throw ArgumentError("virtual clock time must be finite");
    if (ms > _now) _now = ms;
}

void VirtualClock::waitUntil(double ms) {
    setNow(ms);
}

double RealClock::nowMs() const {
    auto elapsed = std::chrono::steady_clock::now() - _start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

void RealClock::waitUntil(double ms) {
    // A time of never would hang the loop, and its conversion to a sleep is undefined.
    if (!std::isfinite(ms)) throw ArgumentError("clock wait time must be finite");
    double left = ms - nowMs();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
}

}  // namespace platform
