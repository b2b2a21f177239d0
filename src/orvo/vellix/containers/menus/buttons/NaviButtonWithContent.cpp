/*
 * Gives a button with placed content its animation and a stored path to open. The path comes from
 * NavigationButton::resolvePath, so both kinds of button resolve names by the same rule.
 */
#include "orvo/vellix/containers/menus/buttons/NaviButtonWithContent.hpp"

#include "orvo/display/behaviours/animation/AnimationNone.hpp"
#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"

namespace orvo::vellix::containers::menus::buttons {

NaviButtonWithContent::NaviButtonWithContent() {
    // During construction a virtual call would not reach a subclass's override either.
    NaviButtonWithContent::setAnimation();
}

void NaviButtonWithContent::setAnimation() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationNone>();
}

void NaviButtonWithContent::animationInit() {
    if (animation) animation->animateIn();
}

void NaviButtonWithContent::animationTerminate() {
    if (animation) animation->animateOut();
}

void NaviButtonWithContent::setPathToNavigate(const std::string& name, bool relative) {
    _pathToNavigate = NavigationButton::resolvePath(name, relative);
}

}  // namespace orvo::vellix::containers::menus::buttons
