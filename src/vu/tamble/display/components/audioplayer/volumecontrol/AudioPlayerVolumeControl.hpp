#pragma once

#include <memory>
#include <vector>

#include "orvo/display/core/CoreMC.hpp"

namespace vu::tamble::display::components::audioplayer::volumecontrol {

class AudioPlayerVolumeButton;
class AudioPlayerVolumeIndicator;

// Five volume steps and a mute toggle. The level runs from 0 to 5; every change sends "volumeUpdated".
// Muting remembers the level, unmuting brings it back, and choosing a step while muted unmutes at it.
class AudioPlayerVolumeControl : public orvo::display::core::CoreMC {
public:
    static constexpr int MAX_LEVEL = 5;

    AudioPlayerVolumeControl();

    void activate() override;
    void deactivate() override;
    void setVolume(int level);
    // level / 5, from 0 to 1.
    double volume() const { return static_cast<double>(_volume) / MAX_LEVEL; }
    int level() const { return _volume; }

    const std::shared_ptr<AudioPlayerVolumeButton>& getVolumeButton() const { return volumeButton; }
    const std::vector<std::shared_ptr<AudioPlayerVolumeIndicator>>& getIndicators() const {
        return indicators;
    }

private:
    void indicatorSelected(const AudioPlayerVolumeIndicator* indicator);
    void muteToggled(platform::Event& event);

    std::shared_ptr<AudioPlayerVolumeButton> volumeButton;
    std::vector<std::shared_ptr<AudioPlayerVolumeIndicator>> indicators;
    int volumeBeforeMute = MAX_LEVEL;
    int _volume = MAX_LEVEL;
};

}  // namespace vu::tamble::display::components::audioplayer::volumecontrol
