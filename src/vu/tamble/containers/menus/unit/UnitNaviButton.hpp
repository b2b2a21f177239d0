#pragma once

#include "orvo/vellix/containers/menus/buttons/NaviButtonWithContent.hpp"

namespace vu::tamble::containers::menus::unit {

// A menu button made of its placed content, framed by a thin outline in the course colour; it fades in.
class UnitNaviButton : public orvo::vellix::containers::menus::buttons::NaviButtonWithContent {
public:
    UnitNaviButton();

protected:
    void setAnimation() override;
    void initWithComponents() override;
};

}  // namespace vu::tamble::containers::menus::unit
