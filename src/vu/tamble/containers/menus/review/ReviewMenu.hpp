#pragma once

#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

namespace vu::tamble::containers::menus::review {

// The Review section's menu: its buttons open "Review 1", "Review 2" and so on.
class ReviewMenu : public orvo::vellix::containers::menus::NavigationMenu {
protected:
    void setButtonPaths() override;
};

}  // namespace vu::tamble::containers::menus::review
