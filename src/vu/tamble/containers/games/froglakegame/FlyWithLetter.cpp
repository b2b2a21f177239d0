/*
 * Moves the fly by counting frames: an enter-frame listener turns the count into swing time and
 * that into a sideways offset from the x taken in initWithStage. Starting and stopping add and
 * remove that listener, with one flag keeping the two in step, while the fade runs beside them and
 * leaves the count alone. For a new round the game calls reset, then setLetter, then
 * animationInit.
 */
#include "vu/tamble/containers/games/froglakegame/FlyWithLetter.hpp"

#include <cmath>

#include "platform/events/Event.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/FrameTime.hpp"

namespace vu::tamble::containers::games::froglakegame {

FlyWithLetter::FlyWithLetter() {
    gotoAndStop(1);
    fly = getFirstChildOfType<platform::TimelineClip>();
    // The fly never takes a tap: one passing over the frog must not catch the finger meant for it.
    setPointerEnabled(false);
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
        sharedAs<platform::DisplayObject>(), FADE_SECONDS);
}

void FlyWithLetter::initWithStage(platform::Event* event) {
    ComponentWithPH::initWithStage(event);
    setAlpha(0);
    defaultX = x();
    // Taken once, so a later change of the stage's rate is not followed; 25 frames a second gives
    // 40 ms a frame.
    frameMS = 1000.0 / misc::frameRate(*this);
}

void FlyWithLetter::animationInit() {
    setVisible(true);
    if (animation) animation->animateIn();
    startFloating();
}

void FlyWithLetter::animationTerminate() {
    if (animation) animation->animateOut();
    stopFloating();
}

void FlyWithLetter::startFloating() {
    // Comes before the flag check so that a picture hidden by highlightLetter returns even when
    // the fly is already swinging.
    if (fly) fly->setVisible(true);
    if (_swinging) return;
    _swinging = true;
    addEventListener(
        platform::Event::ENTER_FRAME, [this](platform::Event& e) { swingStep(e); }, this);
}

void FlyWithLetter::stopFloating() {
    if (!_swinging) return;
    _swinging = false;
    removeEventListener(platform::Event::ENTER_FRAME, this);
}

void FlyWithLetter::swingStep(platform::Event&) {
    ++counter;
    // At 40 ms a frame, count 25 is 1000 ms, or 0.8 radians: the sine is about 0.72, so the fly
    // stands about 143 px left of its place with its picture at scale -1.
    const double t = std::floor(counter * frameMS);
    const double s = std::sin(t * SPEED);
    setX(defaultX - SWING * s);
    // Between the two marks the fly keeps the way it faces, so it turns once per sweep.
    if (!fly) return;
    if (s >= 0.5) {
        fly->setScaleX(-1);
    } else if (s < -0.5) {
        fly->setScaleX(1);
    }
}

void FlyWithLetter::highlightLetter() {
    if (fly) fly->setVisible(false);
    platform::Tween::to(sharedAs<platform::DisplayObject>(), 0.8, {{"scaleX", GROWN}, {"scaleY", GROWN}},
                        {.ease = platform::Easing::bounceOut});
}

void FlyWithLetter::reset() {
    setScaleX(1);
    setScaleY(1);
    counter = 0;
    setX(defaultX);
}

void FlyWithLetter::setLetter(const std::shared_ptr<games::misc::Letter>& letter) {
    _letter = letter;
    if (letter) gotoAndStop(letter->value);
    cacheAsBmpMatrix();
}

void FlyWithLetter::destroy() {
    stopFloating();
    fly.reset();
    animation.reset();
    _letter.reset();
    ComponentWithPH::destroy();
}

}  // namespace vu::tamble::containers::games::froglakegame
