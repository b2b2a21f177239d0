/*
 * Delays the scale animation: construction sets only the shadow and leaves the behaviour empty,
 * and initWithStage creates it.
 */
#include "vu/tamble/containers/menus/lesson/LessonNaviButton.hpp"

#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "orvo/utils/VisualUtil.hpp"

namespace vu::tamble::containers::menus::lesson {

LessonNaviButton::LessonNaviButton() {
    setFilters({orvo::utils::VisualUtil::DSF});
    LessonNaviButton::setAnimation();
}

// Leaves the pointer null, so code running before initWithStage must not expect a behaviour.
void LessonNaviButton::setAnimation() {
    animation.reset();
}

void LessonNaviButton::initWithStage(platform::Event* event) {
    NavigationButton::initWithStage(event);
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationScale>(
        sharedAs<platform::DisplayObject>());
}

}  // namespace vu::tamble::containers::menus::lesson
