/*
 * Gives every button a path numbered from its position, then starts the animation; no setting
 * limits the count.
 */
#include "vu/tamble/containers/menus/review/ReviewMenu.hpp"

#include <string>

namespace vu::tamble::containers::menus::review {

void ReviewMenu::setButtonPaths() {
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setPathToNavigate("Review " + std::to_string(i + 1));
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::review
