/*
 * Adds nothing to CoreMC; the seek bar finds this child by type and sizes it.
 */
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressBar.hpp"

namespace vu::tamble::display::components::audioplayer::progresscontrol {

AudioPlayerProgressBar::AudioPlayerProgressBar() = default;

}  // namespace vu::tamble::display::components::audioplayer::progresscontrol
