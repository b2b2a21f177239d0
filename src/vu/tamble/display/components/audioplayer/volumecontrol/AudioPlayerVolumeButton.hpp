#pragma once

#include "orvo/display/components/buttons/CoreButton.hpp"

namespace vu::tamble::display::components::audioplayer::volumecontrol {

// The mute toggle: down means muted.
class AudioPlayerVolumeButton : public orvo::display::components::buttons::CoreButton {
public:
    AudioPlayerVolumeButton();
};

}  // namespace vu::tamble::display::components::audioplayer::volumecontrol
