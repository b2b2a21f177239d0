#pragma once

#include "orvo/display/components/buttons/CoreButton.hpp"

namespace vu::tamble::display::buttonbar::buttons {

// Opens and closes the bar's sub-menu. Where the settings turn the sub-menu off
// ("BUTTONBAR_SUBMENU_DISABLED"), it stands on its first look and ignores presses.
class SubMenuButton : public orvo::display::components::buttons::CoreButton {
public:
    static constexpr const char* SUBMENU_DISABLED = "BUTTONBAR_SUBMENU_DISABLED";

    SubMenuButton();

protected:
    void initWithStage(platform::Event* event = nullptr) override;
};

}  // namespace vu::tamble::display::buttonbar::buttons
