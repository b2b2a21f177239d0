/*
 * Fades a unit's button in and frames it in the course colour once its components are set up.
 */
#include "vu/tamble/containers/menus/unit/UnitNaviButton.hpp"

#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "vu/tamble/containers/menus/MenuOutline.hpp"

namespace vu::tamble::containers::menus::unit {

UnitNaviButton::UnitNaviButton() {
    UnitNaviButton::setAnimation();
}

void UnitNaviButton::setAnimation() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
        sharedAs<platform::DisplayObject>(), 0.8);
}

// The base call comes first because the outline takes its size from the first child and is skipped
// without one.
void UnitNaviButton::initWithComponents() {
    NaviButtonWithContent::initWithComponents();
    MenuOutline::addTo(*this);
}

}  // namespace vu::tamble::containers::menus::unit
