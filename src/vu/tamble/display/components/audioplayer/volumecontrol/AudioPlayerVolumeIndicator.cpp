/*
 * Runs one volume step: while active it shows the hand cursor and takes clicks, and a click
 * switches the step on before "select" goes out, so a listener already reads isON() as true.
 */
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeIndicator.hpp"

#include "platform/input/PointerEvent.hpp"

namespace vu::tamble::display::components::audioplayer::volumecontrol {

using platform::PointerEvent;

AudioPlayerVolumeIndicator::AudioPlayerVolumeIndicator() {
    setState(false);
}

void AudioPlayerVolumeIndicator::activate() {
    CoreMC::activate();
    setHandCursor(true);
    addEventListener(
        PointerEvent::CLICK, [this](platform::Event& e) { clicked(e); }, this);
}

// The listener goes by the same key, this, that activate() passed in; the two must stay matched.
void AudioPlayerVolumeIndicator::deactivate() {
    CoreMC::deactivate();
    setHandCursor(false);
    removeEventListener(PointerEvent::CLICK, this);
}

void AudioPlayerVolumeIndicator::setState(bool on) {
    _isON = on;
    gotoAndStop(on ? 2 : 1);
}

void AudioPlayerVolumeIndicator::clicked(platform::Event&) {
    setState(true);
    dispatchEvent(platform::Event(SELECT));
}

}  // namespace vu::tamble::display::components::audioplayer::volumecontrol
