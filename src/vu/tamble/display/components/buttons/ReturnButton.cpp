/*
 * Gives the button the return icon; its behaviour all comes from the base class.
 */
#include "vu/tamble/display/components/buttons/ReturnButton.hpp"

#include "vu/tamble/enum/ButtonIconTypes.hpp"

namespace vu::tamble::display::components::buttons {

ReturnButton::ReturnButton() {
    iconType = enum_::ButtonIconTypes::RETURN;
}

}  // namespace vu::tamble::display::components::buttons
