/*
 * Lets the settings switch the button off once it has its stage.
 */
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"

#include "orvo/vellix/utils/AppPropsManager.hpp"

namespace vu::tamble::display::buttonbar::buttons {

SubMenuButton::SubMenuButton() = default;

void SubMenuButton::initWithStage(platform::Event* event) {
    CoreButton::initWithStage(event);
    using orvo::vellix::utils::AppPropsManager;
    if (!AppPropsManager::hasPropsObject()) return;
    // Only a boolean true deactivates it; a missing value, a number or the text "true" leaves it
    // working.
    platform::Value disabled = AppPropsManager::getProp(SUBMENU_DISABLED);
    if (disabled.isBool() && disabled.asBool()) deactivate();
}

}  // namespace vu::tamble::display::buttonbar::buttons
