#pragma once

#include "orvo/display/behaviours/animation/Animation.hpp"

namespace orvo::display::behaviours::animation {

// Pops the owner up in place (scale 0 to 1 and fading in, with an elastic wobble unless told otherwise)
// and lets it leave by rising `distance` pixels while fading out.
class AnimationRise : public Animation {
public:
    explicit AnimationRise(const std::shared_ptr<platform::DisplayObject>& owner, double duration = 0.4,
                           double distance = 200, platform::EaseFunction ease = {});

    void animateIn() override;
    void animateOut() override;
    void reset() override;

protected:
    double _startHeight = 0;
    double _topHeight = 0;
};

}  // namespace orvo::display::behaviours::animation
