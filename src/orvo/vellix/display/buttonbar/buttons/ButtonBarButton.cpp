/*
 * Passes show and hide requests on to the behaviour a subclass has stored in `animation`,
 * animateIn for showing and animateOut for hiding; while it is null, both calls do nothing.
 */
#include "orvo/vellix/display/buttonbar/buttons/ButtonBarButton.hpp"

#include <typeinfo>

#include "orvo/utils/AbstractClassEnforcer.hpp"

namespace orvo::vellix::display::buttonbar::buttons {

ButtonBarButton::ButtonBarButton() = default;

void ButtonBarButton::enforceAbstractClasses() const {
    CoreButton::enforceAbstractClasses();
    orvo::utils::AbstractClassEnforcer::checkInstanciation(*this, typeid(ButtonBarButton));
}

void ButtonBarButton::animationInit() {
    if (animation) animation->animateIn();
}

void ButtonBarButton::animationTerminate() {
    if (animation) animation->animateOut();
}

}  // namespace orvo::vellix::display::buttonbar::buttons
