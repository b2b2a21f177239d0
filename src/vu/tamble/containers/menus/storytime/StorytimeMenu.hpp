#pragma once

#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

namespace vu::tamble::containers::menus::storytime {

// The Storytime section's menu: its buttons open "Storytime 1", "Storytime 2" and so on.
class StorytimeMenu : public orvo::vellix::containers::menus::NavigationMenu {
protected:
    void setButtonPaths() override;
};

}  // namespace vu::tamble::containers::menus::storytime
