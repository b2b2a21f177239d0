#pragma once

#include <functional>

namespace platform {

// An easing maps the elapsed fraction of a tween (0 to 1) to the fraction of the way it has moved; it must
// give 0 at 0 and 1 at 1, and may leave 0..1 in between (back and elastic overshoot).
using EaseFunction = std::function<double(double)>;

// The standard published easing equations, on normalised time and change. The tween sets the exact end
// value itself on its last frame, so the equations need not hit 1 exactly.
class Easing {
public:
    static constexpr double BACK_OVERSHOOT = 1.70158;
    // Elastic ease-out: the amplitude never drops below the change (so it is 1 here) and the period is this
    // fraction of the duration.
    static constexpr double ELASTIC_PERIOD = 0.4;

    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double expoIn(double t);
    static double expoOut(double t);  // the facility's default
    static double expoInOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double elasticOut(double t);
    static double bounceOut(double t);
};

}  // namespace platform
