/*
 * Numbers the lesson paths from each button's position, for as many buttons as exist, then starts
 * the animation.
 */
#include "vu/tamble/containers/menus/unit/UnitMenu.hpp"

#include <string>

namespace vu::tamble::containers::menus::unit {

void UnitMenu::setButtonPaths() {
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setPathToNavigate("Lesson " + std::to_string(i + 1));
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::unit
