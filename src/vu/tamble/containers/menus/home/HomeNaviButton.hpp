#pragma once

#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"

namespace vu::tamble::containers::menus::home {

// A section button of the home menus: one clip whose frames are the sections' looks; it fades in.
class HomeNaviButton : public orvo::vellix::containers::menus::buttons::NavigationButton {
public:
    HomeNaviButton();

    // Shows frame `value`.
    virtual void setIndex(int value);

protected:
    // For a subclass that makes its own behaviour: the fade would leave its owner transparent.
    struct OwnAnimation {};
    explicit HomeNaviButton(OwnAnimation) {}

    void setAnimation() override;

    int _index = 0;
};

}  // namespace vu::tamble::containers::menus::home
