/*
 * Pairs the menu's buttons with the names in a setting by position, then starts their animation.
 */
#include "vu/tamble/containers/menus/activitybook/ActivityBookMenu.hpp"

#include "vu/tamble/containers/menus/MenuSettings.hpp"

namespace vu::tamble::containers::menus::activitybook {

void ActivityBookMenu::setButtonPaths() {
    const auto names = MenuSettings::texts("ACTIVITY_MENU_PATHS");
    const size_t served =
        MenuSettings::served("ActivityBookMenu", buttons.size(), names.size(), "ACTIVITY_MENU_PATHS");
    // served exceeds neither size, so both indexes stay in range; an empty list sets no path.
    for (size_t i = 0; i < served; ++i) buttons[i]->setPathToNavigate(names[i]);
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::activitybook
