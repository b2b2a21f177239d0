/*
 * Turns a CoreButton into a toggle by setting one inherited flag; AudioPlayerVolumeControl reads
 * its state.
 */
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeButton.hpp"

namespace vu::tamble::display::components::audioplayer::volumecontrol {

AudioPlayerVolumeButton::AudioPlayerVolumeButton() {
    _isToggle = true;
}

}  // namespace vu::tamble::display::components::audioplayer::volumecontrol
