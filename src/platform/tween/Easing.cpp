/*
 * Computes each easing curve directly from the elapsed fraction, with no shared state and no
 * clamping of the input. The in-out curves double t and join two half-height pieces at 0.5, while
 * the bounce picks one of four parabolas by range.
 */
#include "platform/tween/Easing.hpp"

#include <cmath>
#include <numbers>

namespace platform {

double Easing::linear(double t) {
    return t;
}

double Easing::quadIn(double t) {
    return t * t;
}

double Easing::quadOut(double t) {
    return -t * (t - 2);
}

double Easing::quadInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t;
    t -= 1;
    // Second half, with t now in 0..1: an input of 0.75 becomes 0.5 here and gives 0.875.
    return -0.5 * (t * (t - 2) - 1);
}

// The exponential curves never reach their ends by themselves, hence the pinned end points.
double Easing::expoIn(double t) {
    return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1));
}

double Easing::expoOut(double t) {
    return t == 1 ? 1 : 1 - std::pow(2.0, -10 * t);
}

double Easing::expoInOut(double t) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    t *= 2;
    if (t < 1) return 0.5 * std::pow(2.0, 10 * (t - 1));
    return 0.5 * (2 - std::pow(2.0, -10 * (t - 1)));
}

double Easing::backIn(double t) {
    constexpr double s = BACK_OVERSHOOT;
    // Negative until t passes s / (s + 1), about 0.63, so the value first backs away from the
    // start.
    return t * t * ((s + 1) * t - s);
}

double Easing::backOut(double t) {
    constexpr double s = BACK_OVERSHOOT;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

double Easing::elasticOut(double t) {
    if (t == 0) return 0;
    // Without this the formula would end about 0.001 above 1.
    if (t == 1) return 1;
    constexpr double p = ELASTIC_PERIOD;
    // With the amplitude equal to the change, the phase shift is a quarter period.
    constexpr double s = p / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * std::numbers::pi) / p) + 1;
}

double Easing::bounceOut(double t) {
    // k is 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75, where the next takes
    // over.
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

}  // namespace platform
