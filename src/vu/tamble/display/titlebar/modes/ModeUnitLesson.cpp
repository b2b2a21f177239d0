/*
 * Shows frame 2 with pieces 1 and 2 of the movie's path, so "a/{Unit 3}/Lesson 2/b" gives "Unit 3"
 * over "Lesson 2". Only piece 1 loses its braces.
 */
#include "vu/tamble/display/titlebar/modes/ModeUnitLesson.hpp"

#include <string>

#include "platform/display/DisplayObject.hpp"
#include "vu/tamble/display/titlebar/modes/TitlebarLook.hpp"

namespace vu::tamble::display::titlebar::modes {

void ModeUnitLesson::apply() {
    auto target = owner();
    if (!target) return;
    auto pieces = TitlebarLook::moviePieces(*target);
    TitlebarLook::show(*target, 2, TitlebarLook::withoutBraces(TitlebarLook::piece(pieces, 1)),
                       TitlebarLook::piece(pieces, 2));
}

}  // namespace vu::tamble::display::titlebar::modes
