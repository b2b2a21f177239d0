/*
 * Shows the owner by scale and alpha but hides it by height and alpha, so the two directions are
 * not mirror images. Call reset between animateOut and the next animateIn.
 */
#include "orvo/display/behaviours/animation/AnimationRise.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/tween/Easing.hpp"

namespace orvo::display::behaviours::animation {

AnimationRise::AnimationRise(const std::shared_ptr<platform::DisplayObject>& owner, double duration,
                             double distance, platform::EaseFunction ease)
    : Animation(owner, duration,
                ease ? std::move(ease) : platform::EaseFunction(platform::Easing::elasticOut)) {
    if (owner) {
        _startHeight = owner->y();
        // With y at 300 and a distance of 200, the top height is 100.
        _topHeight = _startHeight - distance;
    }
    AnimationRise::reset();
}

void AnimationRise::animateIn() {
    // Height is not tweened here: after animateOut the owner would reappear at the top height
    // unless reset had put it back.
    tweenOwner({{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}, _ease);
}

void AnimationRise::animateOut() {
    tweenOwner({{"y", _topHeight}, {"alpha", 0}}, _ease);
}

void AnimationRise::reset() {
    stopOwnerTweens();
    if (auto target = owner()) {
        target->setY(_startHeight);
        target->setAlpha(0);
        target->setScaleX(0);
        target->setScaleY(0);
    }
}

}  // namespace orvo::display::behaviours::animation
