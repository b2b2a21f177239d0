/*
 * Drives one robot button: on the stage it records its resting y, finds its light and builds the
 * rise animation, and animationInit() later plays that animation and starts a per-frame hover. The
 * ENTER_FRAME listener and _hovering change together, so a repeated start or stop does nothing.
 * Each frame computes y afresh from defaultY and the runtime clock, so rounding errors never add
 * up.
 */
#include "vu/tamble/containers/games/robotsgame/LetterRobot.hpp"

#include <cmath>

#include "orvo/utils/Randomizer.hpp"
#include "orvo/utils/VisualUtil.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/events/Event.hpp"
#include "platform/tween/Easing.hpp"

namespace vu::tamble::containers::games::robotsgame {

using orvo::display::behaviours::animation::AnimationRise;

// Radians per millisecond: a draw of 0 gives 0.003, a hover cycle of about 2094 ms, and a draw of
// 0.5 gives 0.0045, about 1396 ms. Different draws keep robots on the same clock out of step.
LetterRobot::LetterRobot() : floatFactor(0.003 + orvo::utils::Randomizer::random() * 0.003) {
    gotoAndStop(1);
}

void LetterRobot::initWithStage(platform::Event* event) {
    SimpleButton::initWithStage(event);
    defaultY = y();
    light = getFirstChildOfType<platform::TimelineClip>();
    animation = std::make_shared<AnimationRise>(sharedAs<platform::DisplayObject>(), 1, 200, platform::Easing::quadIn);
}

void LetterRobot::setFrame(int frame) {
    // The frame must change before the lookup, since each look brings its own text field. The
    // stored letter is then written again, so setLetter() and setFrame() may come in either order.
    gotoAndStop(frame);
    letterField = getFirstChildOfType<platform::TextField>();
    if (!letterField) return;
    letterField->setText(_letter);
    letterField->setCacheAsBitmap(true);
}

void LetterRobot::setLetter(const std::string& letter) {
    _letter = letter;
    if (letterField) letterField->setText(letter);
}

void LetterRobot::animationInit() {
    if (animation) animation->animateIn();
    initFloating();
}

void LetterRobot::animationTerminate() {
    stopFloating();
    if (animation) animation->animateOut();
}

void LetterRobot::initFloating() {
    if (_hovering) return;
    _hovering = true;
    addEventListener(
        platform::Event::ENTER_FRAME, [this](platform::Event& e) { hoverStep(e); }, this);
}

void LetterRobot::stopFloating() {
    if (!_hovering) return;
    _hovering = false;
    removeEventListener(platform::Event::ENTER_FRAME, this);
}

void LetterRobot::hoverStep(platform::Event&) {
    const double c = std::cos(platform::Runtime::current().msSinceStart() * floatFactor);
    setY(defaultY + HOVER * c);
    if (!light) return;
    light->setAlpha(c);
    // The light wanders a little with each pulse and is never put back.
    light->setY(light->y() + c);
}

void LetterRobot::indicateCorrect() {
    setFilters({orvo::utils::VisualUtil::GREEN_GF});
}

void LetterRobot::reset() {
    stopFloating();
    if (animation) animation->reset();
    setFilters({});
}

void LetterRobot::destroy() {
    stopFloating();
    animation.reset();
    letterField.reset();
    light.reset();
    SimpleButton::destroy();
}

}  // namespace vu::tamble::containers::games::robotsgame
