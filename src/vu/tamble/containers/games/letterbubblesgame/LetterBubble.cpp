/*
 * Shows one letter and bobs on a cosine around the height it had when it reached the stage.
 * initWithStage records that height, animationInit starts the scale-in together with a per-frame
 * listener, and animationTerminate plays the scale-out and removes the listener. The _floating
 * flag keeps repeated starts or stops from adding or removing the listener twice.
 */
#include "vu/tamble/containers/games/letterbubblesgame/LetterBubble.hpp"

#include <cmath>

#include "orvo/utils/Randomizer.hpp"
#include "orvo/utils/VisualUtil.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"
#include "platform/events/Event.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::letterbubblesgame {

using orvo::utils::VisualUtil;
using platform::Tween;

// The swing is drawn once per bubble: a draw of 0.5 gives floor(10) + 5 = 15 pixels either side of
// the rest line.
LetterBubble::LetterBubble()
    : floatFactor(static_cast<int>(std::floor(orvo::utils::Randomizer::random() * 20)) + 5) {
    gotoAndStop(1);
    // Made now, so the bubble grows back to the size it has before any placement scales it.
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationScale>(
        sharedAs<platform::DisplayObject>());
}

void LetterBubble::initWithStage(platform::Event* event) {
    SimpleButton::initWithStage(event);
    if (animation) animation->reset();
    defaultY = y();
}

void LetterBubble::animationInit() {
    if (animation) animation->animateIn();
    initFloating();
}

void LetterBubble::animationTerminate() {
    if (animation) animation->animateOut();
    stopFloating();
}

void LetterBubble::initFloating() {
    if (_floating) return;
    _floating = true;
    addEventListener(
        platform::Event::ENTER_FRAME, [this](platform::Event& e) { floatStep(e); }, this);
}

void LetterBubble::stopFloating() {
    if (!_floating) return;
    _floating = false;
    removeEventListener(platform::Event::ENTER_FRAME, this);
}

void LetterBubble::floatStep(platform::Event&) {
    // Computed from defaultY rather than the current y, so no drift builds up. One cycle takes 2π
    // / 0.002, about 3142 ms. The clock is shared, so bubbles move in phase and differ only in
    // height of swing.
    setY(defaultY + std::cos(platform::Runtime::current().msSinceStart() * FLOAT_SPEED) * floatFactor);
}

void LetterBubble::glow(const std::shared_ptr<const platform::GlowFilter>& filter) {
    setFilters({filter});
    Tween::delayedCall(GLOW_SECONDS,
                       platform::guardedBy(sharedAs<LetterBubble>(), [](LetterBubble& self) { self.resetFilters(); }));
}

void LetterBubble::indicateCorrect() {
    glow(VisualUtil::GREEN_GF);
}

void LetterBubble::indicateWrong() {
    glow(VisualUtil::RED_GF);
}

void LetterBubble::resetFilters() {
    setFilters({});
}

void LetterBubble::setLetter(const std::shared_ptr<games::misc::Letter>& letter) {
    _letter = letter;
    // A null letter clears the stored one but leaves the bubble on its present frame.
    if (letter) gotoAndStop(letter->value);
}

void LetterBubble::destroy() {
    stopFloating();
    Tween::killTweensOf(*this);
    animation.reset();
    SimpleButton::destroy();
}

}  // namespace vu::tamble::containers::games::letterbubblesgame
