#pragma once

#include "orvo/display/behaviours/animation/Animation.hpp"

namespace orvo::display::behaviours::animation {

// For things that simply stand there: no owner, nothing animates and "complete" is never sent.
class AnimationNone : public Animation {
public:
    AnimationNone();
};

}  // namespace orvo::display::behaviours::animation
