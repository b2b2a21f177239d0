/*
 * Gives three kinds of presentation item their entrance: a drop, a growth or a fade. Each builds
 * its animation behaviour once the base setup has run, and the base class plays it. The image and
 * the label also listen for its end, to go on with their own animation or sound.
 */
#include "vu/tamble/containers/activities/listenpointrepeat/AnimatingItems.hpp"

#include <memory>

#include "orvo/display/behaviours/animation/AnimationDrop.hpp"
#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "platform/core/Weak.hpp"
#include "platform/events/Event.hpp"

namespace vu::tamble::containers::activities::listenpointrepeat {

using namespace orvo::display::behaviours::animation;

void AnimatingLetter::initWithComponents() {
    InteractiveAnimatingMC::initWithComponents();
    setAnimationBehaviour(std::make_shared<AnimationDrop>(sharedAs<platform::DisplayObject>(), 2.0, -100.0));
}

void AnimatingImage::initWithComponents() {
    InteractiveAnimatingMC::initWithComponents();
    auto scale = std::make_shared<AnimationScale>(sharedAs<platform::DisplayObject>(), 1.0);
    // Added once at setup and never removed here, so it answers each growth; the label instead
    // renews its listener for every fade.
    scale->addEventListener(platform::Event::COMPLETE,
                            platform::guardedBy(sharedAs<AnimatingImage>(),
                                                [](AnimatingImage& self, platform::Event& e) { self.grown(e); }));
    setAnimationBehaviour(scale);
}

void AnimatingImage::grown(platform::Event&) {
    playAnimation();
}

void AnimatingLabel::initWithComponents() {
    InteractiveAnimatingMC::initWithComponents();
    setAnimationBehaviour(std::make_shared<AnimationFade>(sharedAs<platform::DisplayObject>(), 1.5));
}

void AnimatingLabel::animationInit() {
    if (auto fade = std::dynamic_pointer_cast<platform::EventDispatcher>(animation)) {
        // A listener left from an earlier fade would make the word sound twice when this one ends.
        if (_shownListener) fade->removeEventListener(_shownListener);
        _shownListener = fade->addEventListener(
            platform::Event::COMPLETE,
            platform::guardedBy(sharedAs<AnimatingLabel>(),
                                [](AnimatingLabel& self, platform::Event& e) { self.shown(e); }));
    }
    // The listener is in place before the base method runs, so even a fade that ends at once is
    // heard.
    InteractiveAnimatingMC::animationInit();
}

void AnimatingLabel::shown(platform::Event&) {
    playSound();
}

void AnimatingLabel::reset() {
    // The base reset ends a running fade first, which still reaches shown().
    InteractiveAnimatingMC::reset();
    // Taking the listener off before the base reset would silence the word of a fade that is cut
    // short.
    if (auto fade = std::dynamic_pointer_cast<platform::EventDispatcher>(animation); fade && _shownListener)
        fade->removeEventListener(_shownListener);
    // Zero means no listener, so the next animationInit() does not try to remove one that is gone.
    _shownListener = 0;
}

}  // namespace vu::tamble::containers::activities::listenpointrepeat
