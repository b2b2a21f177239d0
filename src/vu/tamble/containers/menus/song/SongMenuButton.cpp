/*
 * Labels the button with the folder name it navigates to, and gives it a scale animation on
 * construction.
 */
#include "vu/tamble/containers/menus/song/SongMenuButton.hpp"

#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "vu/tamble/containers/menus/MenuLabel.hpp"

namespace vu::tamble::containers::menus::song {

SongMenuButton::SongMenuButton() {
    SongMenuButton::setAnimation();
}

void SongMenuButton::setAnimation() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationScale>(
        sharedAs<platform::DisplayObject>());
}

// The label is written here, so the button needs no "labelText" property to show its name.
void SongMenuButton::setPathToNavigate(const std::string& name, bool relative) {
    MenuLabel::write(*this, name);
    NavigationButton::setPathToNavigate(name, relative);
}

}  // namespace vu::tamble::containers::menus::song
