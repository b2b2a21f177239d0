#pragma once

#include "orvo/vellix/display/buttonbar/buttons/ButtonBarButton.hpp"

namespace vu::tamble::display::buttonbar::buttons {

// A button of the course's bar: it grows in and shrinks away in 0.4 s (scaled to nothing, hidden, from the
// start) and carries a drop shadow in the course colour.
class TambleButtonBarButton : public orvo::vellix::display::buttonbar::buttons::ButtonBarButton {
public:
    static constexpr double SHADOW_DISTANCE = 8;
    static constexpr double SHADOW_ANGLE = 20;
    static constexpr double SHADOW_BLUR = 14;

    TambleButtonBarButton();
};

}  // namespace vu::tamble::display::buttonbar::buttons
