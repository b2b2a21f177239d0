/*
 * Shows frame 2 with the section folder's name on the first line. The last line is given an empty
 * string, not left out, because show() skips a text that is left out.
 */
#include "vu/tamble/display/titlebar/modes/ModeUnit.hpp"

#include <string>

#include "platform/display/DisplayObject.hpp"
#include "vu/tamble/display/titlebar/modes/TitlebarLook.hpp"

namespace vu::tamble::display::titlebar::modes {

void ModeUnit::apply() {
    auto target = owner();
    if (!target) return;
    auto pieces = TitlebarLook::moviePieces(*target);
    TitlebarLook::show(*target, 2, TitlebarLook::withoutBraces(TitlebarLook::piece(pieces, 1)),
                       std::string());
}

}  // namespace vu::tamble::display::titlebar::modes
