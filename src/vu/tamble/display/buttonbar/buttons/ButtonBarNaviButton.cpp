/*
 * Adds nothing to CoreButton; the bar itself listens for its clicks.
 */
#include "vu/tamble/display/buttonbar/buttons/ButtonBarNaviButton.hpp"

namespace vu::tamble::display::buttonbar::buttons {

ButtonBarNaviButton::ButtonBarNaviButton() = default;

}  // namespace vu::tamble::display::buttonbar::buttons
