/*
 * Sets up a letter button whose label and path arrive separately: the menu calls setLabelText for
 * the one and the inherited setPathToNavigate for the other.
 */
#include "vu/tamble/containers/menus/dictionary/DictionaryMenuButton.hpp"

#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "vu/tamble/containers/menus/MenuLabel.hpp"

namespace vu::tamble::containers::menus::dictionary {

DictionaryMenuButton::DictionaryMenuButton() {
    DictionaryMenuButton::setAnimation();
}

void DictionaryMenuButton::setAnimation() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationScale>(
        sharedAs<platform::DisplayObject>());
}

void DictionaryMenuButton::setLabelText(const std::string& text) {
    MenuLabel::write(*this, text);
}

}  // namespace vu::tamble::containers::menus::dictionary
