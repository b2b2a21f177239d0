#pragma once

#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

namespace vu::tamble::containers::menus::home {

// The home menu: thirteen unit buttons numbered 1 to 13, then the section buttons showing their sections'
// looks in turn, each opening the folder its entry of the home menu's list names.
class HomeMenu : public orvo::vellix::containers::menus::NavigationMenu {
protected:
    void setButtonPaths() override;
};

}  // namespace vu::tamble::containers::menus::home
