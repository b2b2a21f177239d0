/*
 * Moves one letter between a point above its place and the place itself, with tweens on y and
 * alpha. The first drop and the later jumps both end in the same fall, and its landing runs the
 * stored callback. All heights are measured from the resting y noted in initWithStage, so that
 * must run before a drop.
 */
#include "vu/tamble/containers/games/wheelgame/BouncingLetter.hpp"

#include "platform/core/Weak.hpp"
#include "platform/display/Filter.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::wheelgame {

using platform::Tween;

BouncingLetter::BouncingLetter() {
    auto glow = std::make_shared<platform::GlowFilter>();
    glow->color = 0xFFFFFF;
    glow->alpha = 1;
    glow->blurX = glow->blurY = 16;
    setFilters({glow});
    setVisible(false);
    setAlpha(0);
    gotoAndStop(1);
}

void BouncingLetter::initWithStage(platform::Event* event) {
    CoreMC::initWithStage(event);
    // Where the artwork placed it is its resting place.
    defaultY = y();
}

void BouncingLetter::setLetter(const std::shared_ptr<misc::LetterType>& letter) {
    _letter = letter;
    // A null letter is stored, but the frame stays on the letter shown before.
    if (letter) gotoAndStop(letter->value);
}

void BouncingLetter::bounce(std::function<void()> done, double height) {
    _callback = std::move(done);
    // The fall starts from wherever the letter is, so it is lifted first. Smaller y is higher:
    // resting at 300, it starts at 100 with the default height.
    setY(defaultY - height);
    Tween::to(sharedAs<platform::DisplayObject>(), FALL_SECONDS, {{"alpha", 1}});
    fall();
}

void BouncingLetter::fall() {
    Tween::to(sharedAs<platform::DisplayObject>(), FALL_SECONDS, {{"y", defaultY}},
              {.ease = platform::Easing::bounceOut, .onComplete = platform::guardedBy(sharedAs<BouncingLetter>(), [](BouncingLetter& self) {
                   if (self._callback) self._callback();
               })});
}

void BouncingLetter::jump(double height) {
    // The rise takes 0.4 s and the fall after it 1.5 s, so a jump lands and calls back after 1.9
    // s.
    Tween::to(sharedAs<platform::DisplayObject>(), RISE_SECONDS, {{"y", defaultY - height}, {"alpha", 1}},
              {.onComplete = platform::guardedBy(sharedAs<BouncingLetter>(), [](BouncingLetter& self) { self.fall(); })});
}

void BouncingLetter::reset() {
    // Stopped before y is set, or a running tween would move the letter away again. Only its own
    // tweens stop, so others just started elsewhere go on.
    Tween::killTweensOf(*this);
    setY(defaultY);
    setAlpha(0);
    setVisible(false);
}

void BouncingLetter::destroy() {
    Tween::killAll();
    _callback = nullptr;
    CoreMC::destroy();
}

}  // namespace vu::tamble::containers::games::wheelgame
