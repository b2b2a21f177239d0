/*
 * Uses the icon's value directly as a timeline frame number, counted from 1; a null type keeps the
 * current frame.
 */
#include "orvo/vellix/display/components/buttons/misc/ButtonIcon.hpp"

namespace orvo::vellix::display::components::buttons::misc {

ButtonIcon::ButtonIcon() {
    gotoAndStop(1);
}

void ButtonIcon::setType(const std::shared_ptr<orvo::enum_::Enum>& type) {
    if (type) gotoAndStop(type->value);
}

}  // namespace orvo::vellix::display::components::buttons::misc
