#pragma once

#include "orvo/display/core/CoreMC.hpp"

namespace vu::tamble::display::components::audioplayer::progresscontrol {

// The played part of the track, shown by its width; drawn from its left edge at x 0.
class AudioPlayerProgressBar : public orvo::display::core::CoreMC {
public:
    AudioPlayerProgressBar();
};

}  // namespace vu::tamble::display::components::audioplayer::progresscontrol
