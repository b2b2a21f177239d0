#pragma once

namespace orvo::display::behaviours::interfaces {

// How an object appears and disappears: it forwards its show and hide calls here.
class IAnimationBehaviour {
public:
    virtual ~IAnimationBehaviour() = default;
    virtual void animateIn() = 0;
    virtual void animateOut() = 0;
    // Back to the hidden start condition, stopping whatever runs on the owner.
    virtual void reset() = 0;
};

}  // namespace orvo::display::behaviours::interfaces
