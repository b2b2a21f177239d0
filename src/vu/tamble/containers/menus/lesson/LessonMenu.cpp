/*
 * Numbers the activity paths by button position, with no list to limit them, and outlines the
 * menu.
 */
#include "vu/tamble/containers/menus/lesson/LessonMenu.hpp"

#include <string>

#include "vu/tamble/containers/menus/MenuOutline.hpp"

namespace vu::tamble::containers::menus::lesson {

// The base set-up runs first, so the outline is measured after it.
void LessonMenu::initWithComponents() {
    NavigationMenu::initWithComponents();
    MenuOutline::addTo(*this);
}

void LessonMenu::setButtonPaths() {
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setPathToNavigate("Activity " + std::to_string(i + 1));
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::lesson
