/*
 * Registers the two classes by name, each with the name of its base class. The quit screen goes
 * under its CLASS_NAME, the same name TambleTitlebar looks it up by.
 */
#include "vu/tamble/display/titlebar/TitlebarClasses.hpp"

#include "vu/tamble/display/screens/TambleQuitScreen.hpp"
#include "vu/tamble/display/titlebar/TambleTitlebar.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::display::titlebar {

void registerTitlebarClasses(platform::ClassRegistry& r) {
    r.define<TambleTitlebar>(library::Library::TITLEBAR).base("orvo.vellix.display.titlebar.Titlebar");
    r.define<display::screens::TambleQuitScreen>(display::screens::TambleQuitScreen::CLASS_NAME)
        .base("orvo.vellix.display.screens.QuitScreen");
}

}  // namespace vu::tamble::display::titlebar
