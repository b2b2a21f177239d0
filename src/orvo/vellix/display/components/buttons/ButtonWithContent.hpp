#pragma once

#include "orvo/vellix/display/components/ControllerWithPH.hpp"

namespace orvo::vellix::display::components::buttons {

// A placed controller holding content of its own (pictures placed in the editor) that reports clicks with
// "btnClicked". Its children keep their pointer input; their clicks reach the button on their way up.
// Active from construction.
class ButtonWithContent : public ControllerWithPH {
public:
    ButtonWithContent();

    void activate() override;
    void deactivate() override;

protected:
    virtual void mouseClick(platform::Event& event);
};

}  // namespace orvo::vellix::display::components::buttons
