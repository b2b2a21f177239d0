/*
 * Keeps a whole-number volume level and shows it as a row of lit indicators beside a mute toggle.
 * Selecting an indicator and toggling mute both end in setVolume, which clamps the level, updates
 * the artwork and sends VOLUME_UPDATED for the player to pass on.
 */
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeControl.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/events/MediaPlayerEvent.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeButton.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeIndicator.hpp"

namespace vu::tamble::display::components::audioplayer::volumecontrol {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::enum_::states::ButtonState;
using orvo::events::MediaPlayerEvent;

AudioPlayerVolumeControl::AudioPlayerVolumeControl() {
    volumeButton = getFirstChildOfType<AudioPlayerVolumeButton>();
    if (volumeButton) volumeButton->deactivate();
    // Order matters: the indicator at index i stands for level i + 1.
    collectChildrenToVector(indicators);
    setVolume(MAX_LEVEL);
}

void AudioPlayerVolumeControl::setVolume(int level) {
    _volume = level < 0 ? 0 : (level > MAX_LEVEL ? MAX_LEVEL : level);
    // Any audible level lifts the mute button, so choosing an indicator while muted also unmutes.
    // Level 0 leaves the button alone.
    if (_volume > 0 && volumeButton) volumeButton->setState(ButtonState::UP);
    // Level 3 lights indexes 0, 1 and 2 and darkens the rest.
    for (size_t i = 0; i < indicators.size(); ++i) indicators[i]->setState(static_cast<int>(i) < _volume);
    dispatchEvent(MediaPlayerEvent(MediaPlayerEvent::VOLUME_UPDATED));
}

void AudioPlayerVolumeControl::activate() {
    CoreMC::activate();
    for (const auto& indicator : indicators) {
        indicator->activate();
        indicator->addEventListener(
            AudioPlayerVolumeIndicator::SELECT,
            [weak = weakAs<AudioPlayerVolumeControl>(), which = indicator.get()](platform::Event&) {
                if (auto self = weak.lock()) self->indicatorSelected(which);
            },
            this);
    }
    if (volumeButton) {
        volumeButton->activate();
        volumeButton->addEventListener(ButtonEvent::PRESSED, sharedAs<AudioPlayerVolumeControl>(),
                                       &AudioPlayerVolumeControl::muteToggled);
    }
}

void AudioPlayerVolumeControl::deactivate() {
    CoreMC::deactivate();
    for (const auto& indicator : indicators) {
        indicator->deactivate();
        indicator->removeEventListener(AudioPlayerVolumeIndicator::SELECT, this);
    }
    if (volumeButton) {
        volumeButton->deactivate();
        volumeButton->removeEventListener(ButtonEvent::PRESSED, this);
    }
}

// Finds the level by position: the third indicator has index 2 and sets level 3. A pointer not in
// the list changes nothing.
void AudioPlayerVolumeControl::indicatorSelected(const AudioPlayerVolumeIndicator* indicator) {
    for (size_t i = 0; i < indicators.size(); ++i)
        if (indicators[i].get() == indicator) return setVolume(static_cast<int>(i) + 1);
}

void AudioPlayerVolumeControl::muteToggled(platform::Event&) {
    if (!volumeButton) return;
    if (volumeButton->state() == ButtonState::DOWN) {
        // Saved before setVolume(0) overwrites it. Muting at level 3 stores 3, and the next toggle
        // brings 3 back.
        volumeBeforeMute = _volume;
        setVolume(0);
    } else {
        setVolume(volumeBeforeMute);
    }
}

}  // namespace vu::tamble::display::components::audioplayer::volumecontrol
