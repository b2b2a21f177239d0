#pragma once

#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

namespace vu::tamble::containers::menus::unit {

// The menu of a unit's root (and of Extra Check): its buttons open "Lesson 1", "Lesson 2" and so on.
class UnitMenu : public orvo::vellix::containers::menus::NavigationMenu {
protected:
    void setButtonPaths() override;
};

}  // namespace vu::tamble::containers::menus::unit
