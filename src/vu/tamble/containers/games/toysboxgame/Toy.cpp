/*
 * Tells single from double taps and plays the toy's fade, rise and stars. The first tap sets
 * singleClick and starts a timer; a second tap clears the flag and reports a double, and otherwise
 * doubleClickTimeout() reports a single. Both paths clear the flag before dispatching, so a
 * listener finds the toy ready for a new tap.
 */
#include "vu/tamble/containers/games/toysboxgame/Toy.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/utils/VisualUtil.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::toysboxgame {

using orvo::display::components::buttons::events::ButtonEvent;
using platform::Tween;

Toy::Toy() {
    successAnim = getFirstChildOfType<GamesAnimation>();
    // Out of sight until the game fades it in.
    setAlpha(0);
}

void Toy::initWithStage(platform::Event* event) {
    ButtonWithContent::initWithStage(event);
    defaultY = y();
    // Kept if the toy comes onto the stage again, so only one fade object ever belongs to it.
    if (!animation)
        animation = std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
            sharedAs<platform::DisplayObject>(), FADE);
}

void Toy::mouseClick(platform::Event&) {
    if (singleClick) {
        singleClick = false;
        dispatchEvent(ButtonEvent(ButtonEvent::DOUBLE_CLICKED));
        return;
    }
    singleClick = true;
    // A lone tap at 0 s is reported at 0.2 s. With a second tap at 0.15 s the double goes out at
    // once, and this call finds the flag cleared and does nothing.
    Tween::delayedCall(DOUBLE_TAP_WINDOW, platform::guardedBy(sharedAs<Toy>(), [](Toy& toy) { toy.doubleClickTimeout(); }));
}

void Toy::doubleClickTimeout() {
    if (!singleClick) return;
    singleClick = false;
    dispatchEvent(ButtonEvent(ButtonEvent::CLICKED));
}

void Toy::deactivate() {
    singleClick = false;
    ButtonWithContent::deactivate();
}

void Toy::animationInit() {
    if (animation) animation->animateIn();
}

void Toy::animationTerminate() {
    if (animation) animation->animateOut();
}

void Toy::highlight() {
    setFilters({orvo::utils::VisualUtil::GREEN_GF});
    // Relative to the current y: a toy at 300 ends at 100 after 0.4 s.
    Tween::to(sharedAs<platform::DisplayObject>(), RISE_SECONDS, {{"y", y() - RISE}});
}

void Toy::playAnimation() {
    setFilters({});
    if (!successAnim) return;
    // Over the picture the content put in front of it.
    addChild(successAnim);
    successAnim->startAnimation();
}

void Toy::reset() {
    singleClick = false;
    // The rise must stop before y is restored, or its next step would overwrite the home position.
    Tween::killTweensOf(*this);
    setY(defaultY);
    setFilters({});
    if (successAnim) successAnim->stopAnimation();
}

void Toy::destroy() {
    Tween::killTweensOf(*this);
    animation.reset();
    successAnim.reset();
    ButtonWithContent::destroy();
}

}  // namespace vu::tamble::containers::games::toysboxgame
