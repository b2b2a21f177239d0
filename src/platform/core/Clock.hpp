#pragma once

#include <chrono>

namespace platform {

// Milliseconds since the application started. The app runs on the real clock; tests and tools on a
// virtual one, which makes every timing, sound position and completion deterministic.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
    virtual bool isVirtual() const = 0;
    // Returns once nowMs() >= ms. Nothing else runs meanwhile: the virtual clock jumps, the real one sleeps.
    virtual void waitUntil(double ms) = 0;
};

class VirtualClock final : public Clock {
public:
    double nowMs() const override { return _now; }
    bool isVirtual() const override { return true; }
    void waitUntil(double ms) override;
    void setNow(double ms);  // never backwards
    void advanceBy(double ms) { setNow(_now + ms); }

private:
    double _now = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}
    double nowMs() const override;
    bool isVirtual() const override { return false; }
    void waitUntil(double ms) override;

private:
    std::chrono::steady_clock::time_point _start;
};

}  // namespace platform
