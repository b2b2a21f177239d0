#pragma once

#include "orvo/vellix/display/components/ComponentWithPH.hpp"

namespace orvo::vellix::display::components::buttons {

// A placed component that only reports clicks (a press and a release over it) with "btnClicked". It has
// no looks of its own and takes pointer input as a whole. Active from construction.
class SimpleButton : public ComponentWithPH {
public:
    SimpleButton();

    void activate() override;
    void deactivate() override;

protected:
    virtual void mouseClick(platform::Event& event);
};

}  // namespace orvo::vellix::display::components::buttons
