#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/tween/Easing.hpp"

using namespace platform;

namespace {

constexpr std::array<double, 8> kTimes = {0, 0.05, 0.15, 0.2, 0.4, 0.6, 0.85, 1};

struct Reference {
    const char* name;
    double (*ease)(double);
    std::array<double, 8> values;
};

// Worked out from the published equations in their (time, begin, change, duration) form for a panel turning
// from 80 degrees to 0 over 1.6 s (elastic with amplitude 0.1 and period 0.4 of the duration), then
// normalised, so the table also shows that normalising changes nothing.
const Reference kReferences[] = {
    {"linear", Easing::linear, {0, 0.05, 0.15, 0.2, 0.4, 0.6, 0.85, 1}},
    {"quadIn", Easing::quadIn, {0, 0.0025, 0.0225, 0.04, 0.16, 0.36, 0.7225, 1}},
    {"quadOut", Easing::quadOut, {0, 0.0975, 0.2775, 0.36, 0.64, 0.84, 0.9775, 1}},
    {"quadInOut", Easing::quadInOut, {0, 0.005, 0.045, 0.08, 0.32, 0.68, 0.955, 1}},
    {"expoIn",
     Easing::expoIn,
     {0, 0.00138106793201, 0.00276213586401, 0.00390625, 0.015625, 0.0625, 0.353553390593, 1}},
    {"expoOut",
     Easing::expoOut,
     {0, 0.292893218813, 0.646446609407, 0.75, 0.9375, 0.984375, 0.997237864136, 1}},
    {"expoInOut", Easing::expoInOut, {0, 0.0009765625, 0.00390625, 0.0078125, 0.125, 0.875, 0.99609375, 1}},
    {"backIn",
     Easing::backIn,
     {0, -0.0039162525, -0.0291677175, -0.04645056, -0.09935168, -0.02902752, 0.4297162675, 1}},
    {"backOut",
     Easing::backOut,
     {0, 0.2194087975, 0.5702837325, 0.70580224, 1.02902752, 1.09935168, 1.0291677175, 1}},
    {"elasticOut", Easing::elasticOut, {0, 0.5, 1.25, 1.25, 0.9375, 1.015625, 0.998046875, 1}},
    {"bounceOut", Easing::bounceOut, {0, 0.01890625, 0.17015625, 0.3025, 0.91, 0.7725, 0.94515625, 1}},
};

TEST(EasingTest, MatchesThePublishedEquations) {
    for (const Reference& r : kReferences)
        for (size_t i = 0; i < kTimes.size(); ++i)
            EXPECT_NEAR(r.ease(kTimes[i]), r.values[i], 1e-9) << r.name << " at t = " << kTimes[i];
}

TEST(EasingTest, BackOvershootsAndElasticSwingsPastTheEndAndBack) {
    // Back ease-out peaks at 1 + 0.1 (the overshoot that 1.70158 is chosen to give).
    double peak = 0;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Easing::backOut(i / 1000.0));
    EXPECT_NEAR(peak, 1.1, 1e-3);
    // With amplitude 1 and period 0.4 the first swing passes the end by a quarter.
    EXPECT_NEAR(Easing::elasticOut(0.15), 1.25, 1e-12);
    EXPECT_LT(Easing::elasticOut(0.4), 1);
}

}  // namespace
