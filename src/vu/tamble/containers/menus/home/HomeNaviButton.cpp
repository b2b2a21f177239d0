/*
 * Shows a section's look by stopping the clip on the frame the menu passes, and fades the button
 * in.
 */
#include "vu/tamble/containers/menus/home/HomeNaviButton.hpp"

#include "orvo/display/behaviours/animation/AnimationFade.hpp"

namespace vu::tamble::containers::menus::home {

HomeNaviButton::HomeNaviButton() {
    HomeNaviButton::setAnimation();
}

void HomeNaviButton::setAnimation() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
        sharedAs<platform::DisplayObject>(), 0.8);
}

// The value goes to the clip unchecked; the home menus pass numbers from 1 up.
void HomeNaviButton::setIndex(int value) {
    _index = value;
    gotoAndStop(value);
}

}  // namespace vu::tamble::containers::menus::home
