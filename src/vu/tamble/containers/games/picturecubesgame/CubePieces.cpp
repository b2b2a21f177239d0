#include "vu/tamble/containers/games/picturecubesgame/CubePieces.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/events/ComponentEvent.hpp"
#include "orvo/utils/VisualUtil.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::picturecubesgame {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;

PictureCube::PictureCube() {
    gotoAndStop(1);
}

void PictureCube::initWithStage(platform::Event* event) {
    SimpleButton::initWithStage(event);
    defaultPos = platform::Point{x(), y()};
    if (!animation) {
        animation = std::make_shared<orvo::display::behaviours::animation::AnimationDrop>(
            sharedAs<platform::DisplayObject>(), DROP, -100, platform::Easing::bounceOut);
        animation->reset();
    }
}

void PictureCube::mouseClick(platform::Event&) {
    dispatchEvent(ButtonEvent(ButtonEvent::CLICKED));
    if (_isSelected) {
        deselect();
    } else {
        select();
        if (_picture) AudioManager::loadSound(_picture->audio());
    }
    orvo::events::ComponentEvent e(orvo::events::ComponentEvent::UPDATED, platform::Value(_isSelected));
    dispatchEvent(e);
}

void PictureCube::animationInit() {
    if (animation) animation->animateIn();
}

void PictureCube::animationTerminate() {
    if (animation) animation->animateOut();
}

void PictureCube::select() {
    _isSelected = true;
    setFilters({orvo::utils::VisualUtil::GREEN_GF});
}

void PictureCube::deselect() {
    _isSelected = false;
    setFilters({});
}

void PictureCube::setPicture(const std::shared_ptr<misc::CubePicture>& picture) {
    _picture = picture;
    if (picture) gotoAndStop(picture->value);
}

void PictureCube::reset() {
    deselect();
    setX(defaultPos.x);
    setY(defaultPos.y);
    if (animation) animation->reset();
}

void PictureCube::destroy() {
    platform::Tween::killTweensOf(*this);
    animation.reset();
    SimpleButton::destroy();
}

CubesLetterIndicator::CubesLetterIndicator() {
    gotoAndStop(totalFrames());
    successAnim = getFirstChildOfType<GamesAnimation>();
    if (successAnim) successAnim->setType(games::misc::SuccessAnimationType::STARS_ALTER());
}

void CubesLetterIndicator::setLetter(const std::shared_ptr<misc::CubesLetter>& letter) {
    _letter = letter;
    if (letter) gotoAndStop(letter->value);
}

void CubesLetterIndicator::mouseClick(platform::Event&) {
    dispatchEvent(ButtonEvent(ButtonEvent::CLICKED));
    if (_letter) AudioManager::loadSound(_letter->audio());
}

void CubesLetterIndicator::playAnimation() {
    if (successAnim) successAnim->startAnimation();
}

void CubesLetterIndicator::destroy() {
    if (successAnim) successAnim->destroy();
    successAnim.reset();
    SimpleButton::destroy();
}

}  // namespace vu::tamble::containers::games::picturecubesgame
