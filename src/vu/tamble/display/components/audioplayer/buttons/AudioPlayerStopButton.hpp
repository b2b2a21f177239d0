#pragma once

#include "orvo/display/components/buttons/CoreButton.hpp"

namespace vu::tamble::display::components::audioplayer::buttons {

// The player's stop button: a push button, its look is all artwork.
class AudioPlayerStopButton : public orvo::display::components::buttons::CoreButton {
public:
    AudioPlayerStopButton();
};

}  // namespace vu::tamble::display::components::audioplayer::buttons
