#pragma once

#include "vu/tamble/containers/menus/home/HomeNaviButton.hpp"

namespace vu::tamble::containers::menus::home {

// A unit button of the home menus: its frame is its unit's look, its number is written over it, and it
// grows into view.
class HomeUnitButton : public HomeNaviButton {
public:
    HomeUnitButton();

    // Shows frame `value` and writes the number in the first text field.
    void setIndex(int value) override;

protected:
    void setAnimation() override;
};

}  // namespace vu::tamble::containers::menus::home
