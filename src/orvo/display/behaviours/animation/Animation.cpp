/*
 * Gives the show and hide behaviours their shared tween handling: it starts a tween on the owner,
 * passes its end on as "complete", and stops the owner's tweens on request.
 */
#include "orvo/display/behaviours/animation/Animation.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/events/Event.hpp"

namespace orvo::display::behaviours::animation {

Animation::Animation(const std::shared_ptr<platform::DisplayObject>& owner, double duration,
                     platform::EaseFunction ease)
    : _owner(owner), _dur(duration), _ease(std::move(ease)) {}

void Animation::animationComplete() {
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void Animation::tweenOwner(const platform::TweenProperties& props, const platform::EaseFunction& ease) {
    auto target = owner();
    // Without a living owner no tween starts, so no "complete" follows either.
    if (!target) return;
    // The tween's callback holds the behaviour weakly, so a running tween does not keep it alive.
    // If the behaviour has gone by then, the lock yields null and the end passes silently.
    std::weak_ptr<platform::Object> weak = weak_from_this();
    platform::Tween::to(target, _dur, props,
                        {.ease = ease,
                         .delay = 0,
                         .onComplete =
                             [weak] {
                                 if (auto self = std::dynamic_pointer_cast<Animation>(weak.lock()))
                                     self->animationComplete();
                             },
                         .onUpdate = {}});
}

void Animation::stopOwnerTweens() {
    if (auto target = owner()) platform::Tween::killTweensOf(target);
}

}  // namespace orvo::display::behaviours::animation
