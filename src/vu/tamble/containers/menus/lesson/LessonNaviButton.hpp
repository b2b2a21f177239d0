#pragma once

#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"

namespace vu::tamble::containers::menus::lesson {

// An activity button of a lesson menu: its own picture with a drop shadow. It is placed by a placeholder of
// its own, so it takes its scale behaviour only on the stage, where its placed scale is known; it then
// shrinks to nothing until the menu reveals it.
class LessonNaviButton : public orvo::vellix::containers::menus::buttons::NavigationButton {
public:
    LessonNaviButton();

protected:
    void setAnimation() override;
    void initWithStage(platform::Event* event = nullptr) override;
};

}  // namespace vu::tamble::containers::menus::lesson
