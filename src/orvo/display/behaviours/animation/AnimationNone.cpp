/*
 * Passes no owner and a zero duration, keeping the base's empty methods.
 */
#include "orvo/display/behaviours/animation/AnimationNone.hpp"

namespace orvo::display::behaviours::animation {

AnimationNone::AnimationNone() : Animation(nullptr, 0) {}

}  // namespace orvo::display::behaviours::animation
