#include "orvo/utils/Ticker.hpp"

#include <climits>
#include <cmath>

#include "orvo/utils/MathUtil.hpp"
#include "platform/core/Runtime.hpp"

namespace orvo::utils {

std::shared_ptr<Ticker> Ticker::create(Callback callBack, double tickTime, int ticksToTimeout) {
    return std::make_shared<Ticker>(Key{}, std::move(callBack), tickTime, ticksToTimeout);
}

Ticker::Ticker(Key, Callback callBack, double tickTime, int ticksToTimeout)
    : _callBack(std::move(callBack)),
      _tickTime(tickTime),
      _ticksToTimeout(ticksToTimeout),
      realTick(MathUtil::toInt(tickTime)),
      _scheduler(&platform::Runtime::current().scheduler()) {}

Ticker::~Ticker() {
    // Only cancel in the runtime that scheduled the steps; a later runtime's ids mean other timers.
    if (!platform::Runtime::exists() || &platform::Runtime::current().scheduler() != _scheduler) return;
    for (platform::TimerId pending : _pending) _scheduler->cancel(pending);
}

int64_t Ticker::clock() {
    double now = platform::Runtime::current().msSinceStart();
    return std::isfinite(now) ? static_cast<int64_t>(now) : 0;
}

void Ticker::schedule(double delayMs, void (Ticker::*step)()) {
    auto timer = std::make_shared<platform::TimerId>(0);
    id = _scheduler->after(delayMs, [weak = weak_from_this(), step, timer] {
        if (auto self = weak.lock()) {
            self->_pending.erase(*timer);
            ((*self).*step)();
        }
    });
    *timer = id;
    _pending.insert(id);
}

void Ticker::start() {
    stopped = false;
    tick();
}

void Ticker::tick() {
    if (stopped) return;
    t = clock();
    // The wait for t + realTick and the hop to the tock step are one scheduled timer.
    schedule(static_cast<double>(realTick), &Ticker::tock);
}

void Ticker::tock() {
    if (stopped || !_callBack) return;  // a reset ticker has no callback left to call
    // A copy runs, so a reset from inside the callback cannot free it while it runs.
    const Callback callBack = _callBack;
    callBack();
    if (_ticksToTimeout != INT_MIN) --_ticksToTimeout;  // an unlimited count never wraps round to 0
    if (_ticksToTimeout == 0) {
        stopped = true;
        return;
    }
    msToFeedback = clock();
    tick();
}

void Ticker::tickFeedback() {
    if (stopped) return;
    int64_t lateness = clock() - msToFeedback - MathUtil::toInt(_tickTime);
    if (lateness > 0)
        realTick = lateness < realTick ? realTick - lateness : 0;
    else
        realTick = MathUtil::toInt(_tickTime);
}

void Ticker::setTickTime(int ms) {
    _tickTime = ms;
    realTick = ms;
}

void Ticker::stop() {
    _scheduler->cancel(id);
    _pending.erase(id);
    stopped = true;
}

void Ticker::reset() {
    _scheduler->cancel(id);
    _pending.erase(id);
    _callBack = nullptr;
    stopped = false;
    _tickTime = 0;
    realTick = 0;
    _ticksToTimeout = 0;
    msToFeedback = 0;
    t = 0;
}

}  // namespace orvo::utils
