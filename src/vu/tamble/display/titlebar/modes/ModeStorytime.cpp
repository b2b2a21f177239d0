/*
 * Puts the title bar on frame 3 and passes no text, so show() leaves any text field there alone.
 */
#include "vu/tamble/display/titlebar/modes/ModeStorytime.hpp"

#include <string>

#include "platform/display/DisplayObject.hpp"
#include "vu/tamble/display/titlebar/modes/TitlebarLook.hpp"

namespace vu::tamble::display::titlebar::modes {

void ModeStorytime::apply() {
    if (auto target = owner()) TitlebarLook::show(*target, 3);
}

}  // namespace vu::tamble::display::titlebar::modes
