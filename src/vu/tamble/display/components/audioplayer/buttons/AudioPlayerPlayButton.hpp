#pragma once

#include "orvo/display/components/buttons/CoreButton.hpp"

namespace vu::tamble::display::components::audioplayer::buttons {

// The player's play and pause toggle: up shows play, down shows pause.
class AudioPlayerPlayButton : public orvo::display::components::buttons::CoreButton {
public:
    AudioPlayerPlayButton();
};

}  // namespace vu::tamble::display::components::audioplayer::buttons
