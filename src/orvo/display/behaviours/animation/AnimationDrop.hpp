#pragma once

#include "orvo/display/behaviours/animation/Animation.hpp"

namespace orvo::display::behaviours::animation {

// Drops the owner in from `offset` pixels off its rest height (above it for a negative offset) with a
// bounce unless told otherwise, fading in; it leaves the same way back, fading out.
class AnimationDrop : public Animation {
public:
    explicit AnimationDrop(const std::shared_ptr<platform::DisplayObject>& owner, double duration = 0.4,
                           double offset = -100, platform::EaseFunction ease = {});

    void animateIn() override;
    void animateOut() override;
    void reset() override;

protected:
    double _restHeight = 0;
    double _startHeight = 0;
};

}  // namespace orvo::display::behaviours::animation
