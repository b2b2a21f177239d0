/*
 * Makes the button a toggle and gives it the tick icon; the base class does the rest.
 */
#include "vu/tamble/display/components/buttons/SolutionButton.hpp"

#include "vu/tamble/enum/ButtonIconTypes.hpp"

namespace vu::tamble::display::components::buttons {

SolutionButton::SolutionButton() {
    _isToggle = true;
    iconType = enum_::ButtonIconTypes::TICK;
}

}  // namespace vu::tamble::display::components::buttons
