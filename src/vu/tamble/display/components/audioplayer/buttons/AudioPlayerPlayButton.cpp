/*
 * Turns a CoreButton into a toggle by setting one inherited flag at construction.
 */
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"

namespace vu::tamble::display::components::audioplayer::buttons {

AudioPlayerPlayButton::AudioPlayerPlayButton() {
    _isToggle = true;
}

}  // namespace vu::tamble::display::components::audioplayer::buttons
