/*
 * Shows frame 4 with the mode's data as its title; data that is not text writes an empty title.
 */
#include "vu/tamble/display/titlebar/modes/ModeGeneric.hpp"

#include <string>

#include "platform/display/DisplayObject.hpp"
#include "vu/tamble/display/titlebar/modes/TitlebarLook.hpp"

namespace vu::tamble::display::titlebar::modes {

void ModeGeneric::apply() {
    auto target = owner();
    if (!target) return;
    TitlebarLook::show(*target, 4, _data.isText() ? _data.asText() : std::string());
}

}  // namespace vu::tamble::display::titlebar::modes
