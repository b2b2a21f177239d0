#pragma once

#include <memory>

#include "orvo/display/behaviours/interfaces/IAnimationBehaviour.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {
class DisplayObject;
}

namespace orvo::display::behaviours::animation {

// Base of the show and hide behaviours. A behaviour holds its owner weakly (the owner holds the behaviour)
// and sends "complete" whenever one of its in or out tweens ends, or is stopped by reset.
// Make behaviours with std::make_shared: a tween's completion reaches the behaviour only while it lives.
class Animation : public platform::EventDispatcher, public virtual interfaces::IAnimationBehaviour {
public:
    // An empty easing means the tweening facility's default, an exponential ease-out.
    Animation(const std::shared_ptr<platform::DisplayObject>& owner, double duration,
              platform::EaseFunction ease = {});

    void animateIn() override {}
    void animateOut() override {}
    void reset() override {}
    // Sends a plain "complete".
    virtual void animationComplete();

    // For the tweens started from now on.
    void setDuration(double seconds) { _dur = seconds; }
    void setEase(platform::EaseFunction ease) { _ease = std::move(ease); }

protected:
    // The owner while it lives; null for a behaviour without one.
    std::shared_ptr<platform::DisplayObject> owner() const { return _owner.lock(); }
    // A tween of the owner over the behaviour's duration that reports its end through animationComplete.
    void tweenOwner(const platform::TweenProperties& props, const platform::EaseFunction& ease);
    // Stops the owner's tweens where they stand; their completions run now.
    void stopOwnerTweens();

    std::weak_ptr<platform::DisplayObject> _owner;
    double _dur;
    platform::EaseFunction _ease;
};

}  // namespace orvo::display::behaviours::animation
