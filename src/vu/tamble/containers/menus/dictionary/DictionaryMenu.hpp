#pragma once

#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

namespace vu::tamble::containers::menus::dictionary {

// The Picture Dictionary's menu: its buttons open "Letter 1", "Letter 2" and so on, each labelled
// with its letter pair.
class DictionaryMenu : public orvo::vellix::containers::menus::NavigationMenu {
protected:
    void setButtonPaths() override;
};

}  // namespace vu::tamble::containers::menus::dictionary
