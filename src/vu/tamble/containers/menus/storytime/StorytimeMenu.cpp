/*
 * Gives every button a path from its position, the first being i = 0 plus 1, then starts the
 * animation.
 */
#include "vu/tamble/containers/menus/storytime/StorytimeMenu.hpp"

#include <string>

namespace vu::tamble::containers::menus::storytime {

void StorytimeMenu::setButtonPaths() {
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setPathToNavigate("Storytime " + std::to_string(i + 1));
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::storytime
