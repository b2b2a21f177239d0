#pragma once

#include "orvo/vellix/display/components/buttons/ButtonWithIcon.hpp"

namespace vu::tamble::display::components::buttons {

// The way back out of a zoomed story panel: a plain icon button reporting "btnClicked".
class ReturnButton : public orvo::vellix::display::components::buttons::ButtonWithIcon {
public:
    ReturnButton();
};

}  // namespace vu::tamble::display::components::buttons
