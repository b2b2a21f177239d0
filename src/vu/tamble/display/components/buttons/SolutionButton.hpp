#pragma once

#include "orvo/vellix/display/components/buttons/ButtonWithIcon.hpp"

namespace vu::tamble::display::components::buttons {

// The tick of a judged exercise: a toggle that flips between up and down at each press and reports
// "btnPressed" at the release. Its exercise drives its state.
class SolutionButton : public orvo::vellix::display::components::buttons::ButtonWithIcon {
public:
    SolutionButton();
};

}  // namespace vu::tamble::display::components::buttons
