/*
 * Tweens only the owner's alpha, between 0 and 1, and hides the owner on construction.
 */
#include "orvo/display/behaviours/animation/AnimationFade.hpp"

#include "platform/display/DisplayObject.hpp"

namespace orvo::display::behaviours::animation {

AnimationFade::AnimationFade(const std::shared_ptr<platform::DisplayObject>& owner, double duration)
    : Animation(owner, duration) {
    AnimationFade::reset();
}

void AnimationFade::animateIn() {
    tweenOwner({{"alpha", 1}}, {});
}

void AnimationFade::animateOut() {
    tweenOwner({{"alpha", 0}}, {});
}

void AnimationFade::reset() {
    // Tweens are stopped before alpha is set, or a running fade would go on changing it.
    stopOwnerTweens();
    if (auto target = owner()) target->setAlpha(0);
}

}  // namespace orvo::display::behaviours::animation
