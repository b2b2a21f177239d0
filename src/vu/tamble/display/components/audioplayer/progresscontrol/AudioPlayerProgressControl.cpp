/*
 * Converts between a time in the track and a point along the guide bar, in both directions. The
 * player pushes times in through setDuration and setProgress; during a drag, a per-frame listener
 * turns the pointer position into a time instead. Letting go ends that listener and sends an
 * event, after which the player reads progress().
 */
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressControl.hpp"

#include <cmath>
#include <limits>

#include "orvo/events/MediaPlayerEvent.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/Shape.hpp"
#include "platform/input/InputRouter.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerHandle.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressBar.hpp"

namespace vu::tamble::display::components::audioplayer::progresscontrol {

AudioPlayerProgressControl::AudioPlayerProgressControl() {
    handle = getFirstChildOfType<AudioPlayerHandle>();
    progressBar = getFirstChildOfType<AudioPlayerProgressBar>();
    // The first Shape child sets the scale of the whole bar, so its place in the artwork matters.
    guideBar = getFirstChildOfType<platform::Shape>();
    setProgress(0);
}

void AudioPlayerProgressControl::activate() {
    CoreMC::activate();
    if (!handle) return;
    handle->activate();
    handle->addEventListener(AudioPlayerHandle::INIT, sharedAs<AudioPlayerProgressControl>(),
                             &AudioPlayerProgressControl::handleHeld);
    handle->addEventListener(platform::Event::COMPLETE, sharedAs<AudioPlayerProgressControl>(),
                             &AudioPlayerProgressControl::handleReleased);
}

void AudioPlayerProgressControl::deactivate() {
    CoreMC::deactivate();
    // Ends a drag in progress: once the handle is disarmed, its COMPLETE no longer comes to do
    // this.
    removeEventListener(platform::Event::ENTER_FRAME, this);
    if (!handle) return;
    handle->deactivate();
    handle->removeEventListener(AudioPlayerHandle::INIT, this);
    handle->removeEventListener(platform::Event::COMPLETE, this);
}

double AudioPlayerProgressControl::trackWidth() const {
    return guideBar ? guideBar->width() : 0;
}

void AudioPlayerProgressControl::place(double x) {
    if (handle) handle->setX(x);
    if (progressBar) progressBar->setWidth(x);
}

void AudioPlayerProgressControl::setProgress(double ms) {
    _progress = std::isfinite(ms) ? ms : 0;
    // Without a track length (before the first play, or before the file arrived) the bar rests at 0.
    const double x = _duration > 0 ? _progress * trackWidth() / _duration : 0;
    place(std::isfinite(x) && x > 0 ? x : 0);
}

void AudioPlayerProgressControl::setDuration(double ms) {
    // Zero stands for an unknown length. Changing the length does not move the handle; the next
    // setProgress does.
    if (!std::isfinite(ms) || ms <= 0) {
        _duration = 0;
        return;
    }
    _duration =
        ms >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(ms);
}

void AudioPlayerProgressControl::handleHeld(platform::Event&) {
    addEventListener(
        platform::Event::ENTER_FRAME, [this](platform::Event& e) { followPointer(e); }, this);
}

void AudioPlayerProgressControl::handleReleased(platform::Event&) {
    removeEventListener(platform::Event::ENTER_FRAME, this);
    dispatchEvent(orvo::events::MediaPlayerEvent(orvo::events::MediaPlayerEvent::PROGRESS_UPDATED));
}

void AudioPlayerProgressControl::followPointer(platform::Event&) {
    if (!platform::InputRouter::exists()) return;
    const double width = trackWidth();
    if (width <= 0) return;
    platform::Point pointer;
    try {
        pointer = platform::InputRouter::current().pointerPosition(*this);
    } catch (const platform::Error&) {
        return;  // squashed to nothing: no point along the bar
    }
    // Both ends count as on the bar. Beyond them the handle and the chosen time keep their last
    // values.
    if (pointer.x < 0 || pointer.x > width) return;
    place(pointer.x);
    // The reverse of setProgress: 50 on a 200 wide bar gives 50 * 60000 / 200 = 15000 ms. With an
    // unknown length the result is 0.
    _progress = pointer.x * _duration / width;
}

}  // namespace vu::tamble::display::components::audioplayer::progresscontrol
