#pragma once

#include "orvo/display/behaviours/animation/Animation.hpp"

namespace orvo::display::behaviours::animation {

// Fades the owner in and out in place; always with the default easing. Starts transparent.
class AnimationFade : public Animation {
public:
    explicit AnimationFade(const std::shared_ptr<platform::DisplayObject>& owner, double duration = 0.8);

    void animateIn() override;
    void animateOut() override;
    void reset() override;
};

}  // namespace orvo::display::behaviours::animation
