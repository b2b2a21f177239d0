/*
 * Gives each served button a frame index and a path from the setting, then starts the animation.
 */
#include "vu/tamble/containers/menus/home/HomeMenu.hpp"

#include "orvo/vellix/consts/CommonProps.hpp"
#include "vu/tamble/containers/menus/MenuSettings.hpp"
#include "vu/tamble/containers/menus/home/HomeNaviButton.hpp"

namespace vu::tamble::containers::menus::home {

void HomeMenu::setButtonPaths() {
    const auto names = MenuSettings::texts(orvo::vellix::consts::CommonProps::HOME_MENU_PATHS);
    const size_t served = MenuSettings::served("HomeMenu", buttons.size(), names.size(), "HOME_MENU_PATHS");
    for (size_t i = 0; i < served; ++i) {
        // The index restarts after the thirteenth button: i = 12 gives 13, i = 13 gives 1 and i =
        // 14 gives 2.
        const int index = i < 13 ? static_cast<int>(i) + 1 : static_cast<int>(i) - 12;
        // The virtual call lets unit buttons write their number as well.
        if (auto button = std::dynamic_pointer_cast<HomeNaviButton>(buttons[i])) button->setIndex(index);
        buttons[i]->setPathToNavigate(names[i]);
    }
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::home
