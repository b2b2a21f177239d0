#pragma once

namespace orvo::display::behaviours::interfaces {

// Something that shows and hides itself through its animation behaviour.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void animationInit() = 0;       // show
    virtual void animationTerminate() = 0;  // hide
};

}  // namespace orvo::display::behaviours::interfaces
