/*
 * Adds taps and one sound to the animated clip. Activation hooks up the click listener and the
 * hand cursor, deactivation takes both away, and a tap starts the animation, the sound or both, as
 * two flags say. Stop, refresh and destroy also end the sound.
 */
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"

#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"
#include "platform/input/PointerEvent.hpp"

namespace vu::tamble::display::components::animatingmc {

using orvo::vellix::utils::AudioManager;

void InteractiveAnimatingMC::setSound(std::string sound) {
    _sound = std::move(sound);
    _playSoundOnClick = true;
}

void InteractiveAnimatingMC::initWithComponents() {
    AnimatingMC::initWithComponents();
    // The clip answers taps from its initialisation on, until an owner deactivates it, as
    // PictureDictionary does while its pictures come in.
    activate();
}

void InteractiveAnimatingMC::activate() {
    CoreMC::activate();
    // Taps on the children bubble up to the clip.
    addEventListener(platform::PointerEvent::CLICK, sharedAs<InteractiveAnimatingMC>(),
                     &InteractiveAnimatingMC::clicked);
    setHandCursor(true);
}

void InteractiveAnimatingMC::deactivate() {
    CoreMC::deactivate();
    removeEventListener(platform::PointerEvent::CLICK, this);
    setHandCursor(false);
}

void InteractiveAnimatingMC::clicked(platform::Event&) {
    if (animateOnClick) playAnimation();
    if (_playSoundOnClick) playSound();
}

void InteractiveAnimatingMC::playSound() {
    AudioManager::loadSound(_sound);
}

void InteractiveAnimatingMC::stopSound() {
    AudioManager::stop(_sound);
}

void InteractiveAnimatingMC::playSoundWhenAtFrame(int frameIndex) {
    // guarded() passes back the object it was called on, so the downcast meets the right type.
    addCallbackOnFrame(
        guarded([](AnimatingMC& self) { static_cast<InteractiveAnimatingMC&>(self).playSound(); }),
        frameIndex);
}

void InteractiveAnimatingMC::playSoundAfter(double ms) {
    // Shares timeoutID with stopAfter(), so cancelTimeout() reaches whichever of the two was asked
    // for last.
    timeoutID = platform::Runtime::current().scheduler().after(
        ms, platform::guardedBy(sharedAs<InteractiveAnimatingMC>(),
                                [](InteractiveAnimatingMC& self) { self.playSound(); }));
}

// The delayed call of stopAfter() lands here too, being virtual, so a timed stop also ends the
// sound.
void InteractiveAnimatingMC::stopAnimation() {
    AnimatingMC::stopAnimation();
    if (_playSoundOnClick) AudioManager::stop(_sound);
}

void InteractiveAnimatingMC::refresh() {
    AnimatingMC::refresh();
    // The base rewinds through reset(), not stopAnimation(), so the sound has to be stopped here.
    if (_playSoundOnClick) AudioManager::stop(_sound);
}

void InteractiveAnimatingMC::destroy() {
    if (_playSoundOnClick) AudioManager::stop(_sound);
    AnimatingMC::destroy();
}

}  // namespace vu::tamble::display::components::animatingmc
