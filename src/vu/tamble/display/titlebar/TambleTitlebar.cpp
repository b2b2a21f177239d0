#include "vu/tamble/display/titlebar/TambleTitlebar.hpp"

#include <memory>

#include "orvo/vellix/display/screens/Screen.hpp"
#include "vu/tamble/display/screens/TambleQuitScreen.hpp"
#include "vu/tamble/utils/TitlebarModeResolver.hpp"

namespace vu::tamble::display::titlebar {

TambleTitlebar::TambleTitlebar() {
    modeResolver = std::make_shared<utils::TitlebarModeResolver>();
    // Made by name, so the screen gets the artwork the component library binds to its class.
    quitScreenClass =
        orvo::vellix::display::screens::Screen::classNamed(screens::TambleQuitScreen::CLASS_NAME);
}

}  // namespace vu::tamble::display::titlebar
