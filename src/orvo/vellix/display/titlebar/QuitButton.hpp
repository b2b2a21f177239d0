#pragma once

#include "orvo/display/components/buttons/CoreButton.hpp"

namespace orvo::vellix::display::titlebar {

// The title bar's quit button: a plain three-look button that reports "btnClicked" when tapped.
class QuitButton : public orvo::display::components::buttons::CoreButton {
public:
    QuitButton();
};

}  // namespace orvo::vellix::display::titlebar
