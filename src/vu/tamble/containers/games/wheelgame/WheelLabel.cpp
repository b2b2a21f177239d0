/*
 * Shows a picture by its frame number, plays the success animation, and shrinks or grows the label
 * as it is marked found or not. The wheel moves it and decides when it is found.
 */
#include "vu/tamble/containers/games/wheelgame/WheelLabel.hpp"

#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::wheelgame {

WheelLabel::WheelLabel() {
    successAnim = getFirstChildOfType<GamesAnimation>();
    if (successAnim) successAnim->setType(games::misc::SuccessAnimationType::BALLOONS());
    gotoAndStop(1);
}

void WheelLabel::initWithStage(platform::Event* event) {
    SimpleButton::initWithStage(event);
    // The labels move every frame: on touch screens they are drawn from a cached picture.
    cacheAsBmpMatrix();
}

void WheelLabel::setPicture(const std::shared_ptr<misc::WheelPicture>& picture) {
    _picture = picture;
    // Null clears the picture but leaves the old frame showing.
    if (picture) gotoAndStop(picture->value);
}

void WheelLabel::playAnimation() {
    if (successAnim) successAnim->startAnimation();
}

void WheelLabel::setMatched(bool matched) {
    // The flag changes at once, while the label takes another 0.6 s to shrink or grow. Code that
    // counts or activates labels sees the new state straight away.
    _isMatched = matched;
    const double to = matched ? 0 : 1;
    platform::Tween::to(sharedAs<platform::DisplayObject>(), FADE_SECONDS,
                        {{"scaleX", to}, {"scaleY", to}, {"alpha", to}});
}

void WheelLabel::reset() {
    setMatched(false);
}

void WheelLabel::destroy() {
    successAnim.reset();
    SimpleButton::destroy();
}

}  // namespace vu::tamble::containers::games::wheelgame
