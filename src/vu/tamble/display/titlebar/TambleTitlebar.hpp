#pragma once

#include "orvo/vellix/display/titlebar/Titlebar.hpp"

namespace vu::tamble::display::titlebar {

// The course's title bar: the course's modes, picked from the movie's path, and the course's quit screen.
class TambleTitlebar : public orvo::vellix::display::titlebar::Titlebar {
public:
    TambleTitlebar();
};

}  // namespace vu::tamble::display::titlebar
