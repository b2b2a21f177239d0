#pragma once

#include "orvo/vellix/display/screens/QuitScreen.hpp"

namespace vu::tamble::display::screens {

// The course's quit screen: fades in when shown and out after "no", 0.8 s each way.
class TambleQuitScreen : public orvo::vellix::display::screens::QuitScreen {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.display.screens.TambleQuitScreen";

    TambleQuitScreen();
};

}  // namespace vu::tamble::display::screens
