#pragma once

#include <string>
#include <vector>

#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

namespace vu::tamble::containers::menus::games {

// The Games section's menu: a button per unit's game, then the two games of each review, labelled from
// their folder names.
class GamesMenu : public orvo::vellix::containers::menus::NavigationMenu {
public:
    // The folders of the section's games, in button order.
    static const std::vector<std::string>& names();

protected:
    void setButtonPaths() override;
};

}  // namespace vu::tamble::containers::menus::games
