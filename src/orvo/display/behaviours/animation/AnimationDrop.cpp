/*
 * Moves the owner between two heights fixed at construction while fading it; the constructor hides
 * the owner at once, ready for animateIn.
 */
#include "orvo/display/behaviours/animation/AnimationDrop.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/tween/Easing.hpp"

namespace orvo::display::behaviours::animation {

AnimationDrop::AnimationDrop(const std::shared_ptr<platform::DisplayObject>& owner, double duration,
                             double offset, platform::EaseFunction ease)
    : Animation(owner, duration,
                ease ? std::move(ease) : platform::EaseFunction(platform::Easing::bounceOut)) {
    if (owner) {
        // With y at 300 and an offset of -100, the rest height is 300 and the start height 200.
        _restHeight = owner->y();
        _startHeight = _restHeight + offset;
    }
    AnimationDrop::reset();
}

void AnimationDrop::animateIn() {
    tweenOwner({{"y", _restHeight}, {"alpha", 1}}, _ease);
}

void AnimationDrop::animateOut() {
    tweenOwner({{"y", _startHeight}, {"alpha", 0}}, _ease);
}

void AnimationDrop::reset() {
    // Stopping comes first, so a running tween cannot overwrite the height and alpha set below. A
    // listener to "complete" may therefore run before the owner is hidden.
    stopOwnerTweens();
    if (auto target = owner()) {
        target->setY(_startHeight);
        target->setAlpha(0);
    }
}

}  // namespace orvo::display::behaviours::animation
