/*
 * Turns pointer presses on the knob into a held state with a start and an end event. It listens
 * either for a press or for a release, and each handler swaps one set of listeners for the other,
 * so a hold yields one INIT and, unless the handle is deactivated first, one COMPLETE. The seek
 * bar follows the pointer between the two.
 */
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerHandle.hpp"

#include "platform/input/PointerEvent.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::display::components::audioplayer::progresscontrol {

using platform::PointerEvent;

AudioPlayerHandle::AudioPlayerHandle() {
    gotoAndStop(1);
}

void AudioPlayerHandle::activate() {
    CoreMC::activate();
    setHandCursor(true);
    listenForPress();
}

void AudioPlayerHandle::deactivate() {
    CoreMC::deactivate();
    setHandCursor(false);
    stopListeningForPress();
    stopListeningForRelease();
    _held = false;  // a release after this is not heard
}

// The handlers live in the handle's own dispatcher, so they cannot outlive it.
void AudioPlayerHandle::listenForPress() {
    addEventListener(
        PointerEvent::MOUSE_DOWN, [this](platform::Event& e) { pressed(e); }, this);
}

void AudioPlayerHandle::listenForRelease() {
    addEventListener(
        PointerEvent::MOUSE_UP, [this](platform::Event& e) { released(e); }, this);
    // Heard as well as MOUSE_UP because a drag often ends off the knob; without it the handle
    // would stay held.
    addEventListener(
        PointerEvent::RELEASE_OUTSIDE, [this](platform::Event& e) { released(e); }, this);
}

void AudioPlayerHandle::stopListeningForPress() {
    removeEventListener(PointerEvent::MOUSE_DOWN, this);
}

void AudioPlayerHandle::stopListeningForRelease() {
    removeEventListener(PointerEvent::MOUSE_UP, this);
    removeEventListener(PointerEvent::RELEASE_OUTSIDE, this);
}

void AudioPlayerHandle::scaleTo(double scale) {
    platform::Tween::to(sharedAs<platform::DisplayObject>(), SCALE_TIME,
                        {{"scaleX", scale}, {"scaleY", scale}});
}

void AudioPlayerHandle::pressed(platform::Event&) {
    listenForRelease();
    stopListeningForPress();
    scaleTo(HELD_SCALE);
    gotoAndStop(2);
    _held = true;
    // Sent last, so a listener that asks isHeld() already gets true; released() likewise clears
    // the flag before COMPLETE.
    dispatchEvent(platform::Event(INIT));
}

void AudioPlayerHandle::released(platform::Event&) {
    stopListeningForRelease();
    listenForPress();
    scaleTo(1);
    gotoAndStop(1);
    _held = false;
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

}  // namespace vu::tamble::display::components::audioplayer::progresscontrol
