#pragma once

#include "orvo/display/behaviours/animation/Animation.hpp"

namespace orvo::display::behaviours::animation {

// Grows the owner from nothing to the scale it had when the behaviour was made (with the behaviour's
// easing, a back ease-out unless told otherwise) and shrinks it back to nothing with the default easing,
// so it never overshoots on the way out. A scaled-out owner stays visible at scale 0.
class AnimationScale : public Animation {
public:
    explicit AnimationScale(const std::shared_ptr<platform::DisplayObject>& owner, double duration = 0.4,
                            platform::EaseFunction ease = {});

    void animateIn() override;
    void animateOut() override;
    void reset() override;

protected:
    double _scaleX = 1;
    double _scaleY = 1;
};

}  // namespace orvo::display::behaviours::animation
