/*
 * Extends the section button with a written number and replaces its fade with a scale animation
 * that uses a back-out easing.
 */
#include "vu/tamble/containers/menus/home/HomeUnitButton.hpp"

#include <string>

#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/Easing.hpp"

namespace vu::tamble::containers::menus::home {

// The tag picks the base constructor that creates no behaviour, so no fade is ever made for this
// button.
HomeUnitButton::HomeUnitButton() : HomeNaviButton(OwnAnimation{}) {
    HomeUnitButton::setAnimation();
}

void HomeUnitButton::setAnimation() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationScale>(
        sharedAs<platform::DisplayObject>(), 0.4, platform::EaseFunction(platform::Easing::backOut));
}

// The field is looked up after the frame change, among the children present then.
void HomeUnitButton::setIndex(int value) {
    HomeNaviButton::setIndex(value);
    if (auto field = getFirstChildOfType<platform::TextField>()) field->setText(std::to_string(value));
}

}  // namespace vu::tamble::containers::menus::home
