/*
 * Adds nothing to CoreButton; the separate type lets the player find this child.
 */
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerStopButton.hpp"

namespace vu::tamble::display::components::audioplayer::buttons {

AudioPlayerStopButton::AudioPlayerStopButton() = default;

}  // namespace vu::tamble::display::components::audioplayer::buttons
