/*
 * Uses one folder name both as the button's label and as its navigation path, and gives the button
 * a scale animation on construction.
 */
#include "vu/tamble/containers/menus/activitybook/ActivityMenuButton.hpp"

#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "vu/tamble/containers/menus/MenuLabel.hpp"

namespace vu::tamble::containers::menus::activitybook {

ActivityMenuButton::ActivityMenuButton() {
    ActivityMenuButton::setAnimation();
}

void ActivityMenuButton::setAnimation() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationScale>(
        sharedAs<platform::DisplayObject>());
}

// The qualified base call avoids calling this override again; both steps receive the same
// unshortened name.
void ActivityMenuButton::setPathToNavigate(const std::string& name, bool relative) {
    MenuLabel::write(*this, name);
    NavigationButton::setPathToNavigate(name, relative);
}

}  // namespace vu::tamble::containers::menus::activitybook
