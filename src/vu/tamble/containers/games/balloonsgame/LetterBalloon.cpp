#include "vu/tamble/containers/games/balloonsgame/LetterBalloon.hpp"

#include <cmath>

#include "orvo/utils/Randomizer.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"
#include "platform/events/Event.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::balloonsgame {

using orvo::display::behaviours::animation::AnimationRise;
using platform::Tween;

LetterBalloon::LetterBalloon()
    : floatFactor(static_cast<int>(std::floor(orvo::utils::Randomizer::random() * 80)) + 5) {
    gotoAndStop(1);
    balloon = getFirstChildOfType<Balloon>();
}

void LetterBalloon::initWithStage(platform::Event* event) {
    SimpleButton::initWithStage(event);
    defaultY = y();
    animation = std::make_shared<AnimationRise>(sharedAs<platform::DisplayObject>(), 1, 200, platform::Easing::quadIn);
}

void LetterBalloon::animationInit() {
    if (animation) animation->animateIn();
    initFloating();
}

void LetterBalloon::animationTerminate() {
    stopFloating();
    if (animation) animation->animateOut();
}

void LetterBalloon::initFloating() {
    if (_floating) return;
    _floating = true;
    addEventListener(
        platform::Event::ENTER_FRAME, [this](platform::Event& e) { floatStep(e); }, this);
}

void LetterBalloon::stopFloating() {
    if (!_floating) return;
    _floating = false;
    removeEventListener(platform::Event::ENTER_FRAME, this);
}

double LetterBalloon::floatY(double aheadMs) const {
    const double t = platform::Runtime::current().msSinceStart() + aheadMs;
    return defaultY + std::cos(t * FLOAT_SPEED) * floatFactor;
}

void LetterBalloon::floatStep(platform::Event&) {
    setY(floatY());
}

void LetterBalloon::loseHeight() {
    if (heightLost) return;
    heightLost = true;
    stopFloating();
    defaultY += SINK;
    // It sinks to where its floating will stand when the sinking ends, so it floats on without a jump.
    Tween::to(sharedAs<platform::DisplayObject>(), SINK_SECONDS, {{"y", floatY(SINK_SECONDS * 1000)}},
              {.ease = platform::Easing::quadOut,
               .onComplete = platform::guardedBy(sharedAs<LetterBalloon>(),
                                                 [](LetterBalloon& self) { self.initFloating(); })});
}

void LetterBalloon::burst() {
    stopFloating();
    if (balloon) balloon->burst();
}

void LetterBalloon::reset() {
    // The tweens first: a sinking's end would set the floating going again.
    Tween::killTweensOf(*this);
    stopFloating();
    if (animation) animation->reset();
    if (balloon) balloon->reset();
    if (heightLost) {
        defaultY -= SINK;
        heightLost = false;
    }
}

void LetterBalloon::setLetter(const std::shared_ptr<games::misc::Letter>& letter) {
    _letter = letter;
    if (letter) gotoAndStop(letter->value);
    balloon = getFirstChildOfType<Balloon>();
}

void LetterBalloon::destroy() {
    stopFloating();
    Tween::killAll();
    animation.reset();
    balloon.reset();
    SimpleButton::destroy();
}

}  // namespace vu::tamble::containers::games::balloonsgame
