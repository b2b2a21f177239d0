/*
 * Tweens the owner's scale between zero and the values remembered at construction, leaving alpha
 * and position alone.
 */
#include "orvo/display/behaviours/animation/AnimationScale.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/tween/Easing.hpp"

namespace orvo::display::behaviours::animation {

AnimationScale::AnimationScale(const std::shared_ptr<platform::DisplayObject>& owner, double duration,
                               platform::EaseFunction ease)
    : Animation(owner, duration, ease ? std::move(ease) : platform::EaseFunction(platform::Easing::backOut)) {
    if (owner) {
        // Read before the reset below sets both scales to 0; read afterwards, animateIn would have
        // 0 as its target. Without an owner the defaults of 1 stay.
        _scaleX = owner->scaleX();
        _scaleY = owner->scaleY();
    }
    AnimationScale::reset();
}

void AnimationScale::animateIn() {
    tweenOwner({{"scaleX", _scaleX}, {"scaleY", _scaleY}}, _ease);
}

void AnimationScale::animateOut() {
    tweenOwner({{"scaleX", 0}, {"scaleY", 0}}, {});
}

void AnimationScale::reset() {
    // Stopped first, so that no running tween changes the scale again after it is set to 0.
    stopOwnerTweens();
    if (auto target = owner()) {
        target->setScaleX(0);
        target->setScaleY(0);
    }
}

}  // namespace orvo::display::behaviours::animation
