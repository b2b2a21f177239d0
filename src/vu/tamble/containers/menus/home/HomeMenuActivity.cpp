/*
 * Works through its buttons as HomeMenu does, but from its own setting and with another frame
 * offset for those after the units.
 */
#include "vu/tamble/containers/menus/home/HomeMenuActivity.hpp"

#include "vu/tamble/containers/menus/MenuSettings.hpp"
#include "vu/tamble/containers/menus/home/HomeNaviButton.hpp"

namespace vu::tamble::containers::menus::home {

void HomeMenuActivity::setButtonPaths() {
    const auto names = MenuSettings::texts("HOME_ACTIVITY_MENU_PATHS");
    const size_t served =
        MenuSettings::served("HomeMenuActivity", buttons.size(), names.size(), "HOME_ACTIVITY_MENU_PATHS");
    for (size_t i = 0; i < served; ++i) {
        // i = 12 gives 13, then i = 13 gives 6 and i = 14 gives 7.
        const int index = i < 13 ? static_cast<int>(i) + 1 : static_cast<int>(i) - 7;
        if (auto button = std::dynamic_pointer_cast<HomeNaviButton>(buttons[i])) button->setIndex(index);
        buttons[i]->setPathToNavigate(names[i]);
    }
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::home
