#pragma once

#include "orvo/display/components/buttons/CoreButton.hpp"

namespace vu::tamble::display::buttonbar::buttons {

// One of the sub-menu's shortcuts: a push button whose label is its artwork.
class ButtonBarNaviButton : public orvo::display::components::buttons::CoreButton {
public:
    ButtonBarNaviButton();
};

}  // namespace vu::tamble::display::buttonbar::buttons
