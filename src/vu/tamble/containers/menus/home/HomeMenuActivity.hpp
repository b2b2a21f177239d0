#pragma once

#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

namespace vu::tamble::containers::menus::home {

// The activity book's home menu: thirteen unit buttons, then its review buttons, which show the looks
// from frame 6 of the section-button clip on.
class HomeMenuActivity : public orvo::vellix::containers::menus::NavigationMenu {
protected:
    void setButtonPaths() override;
};

}  // namespace vu::tamble::containers::menus::home
