/*
 * Puts the title bar on frame 1 and writes no text; without an owner it does nothing.
 */
#include "vu/tamble/display/titlebar/modes/ModeClear.hpp"

#include <string>

#include "platform/display/DisplayObject.hpp"
#include "vu/tamble/display/titlebar/modes/TitlebarLook.hpp"

namespace vu::tamble::display::titlebar::modes {

void ModeClear::apply() {
    if (auto target = owner()) TitlebarLook::show(*target, 1);
}

}  // namespace vu::tamble::display::titlebar::modes
