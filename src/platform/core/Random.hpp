#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one uniform random source of the application. Tests seed it; nothing else may draw numbers.
class Random {
public:
    explicit Random(uint64_t seed = 1) : _engine(seed) {}
    void seed(uint64_t seed) { _engine.seed(seed); }
    // Uniform in [0, 1).
    double next();

private:
    std::mt19937_64 _engine;
};

}  // namespace platform
