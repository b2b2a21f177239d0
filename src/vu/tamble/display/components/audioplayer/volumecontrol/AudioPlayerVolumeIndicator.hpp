#pragma once

#include "orvo/display/core/CoreMC.hpp"

namespace vu::tamble::display::components::audioplayer::volumecontrol {

// One step of the volume: frame 1 off, frame 2 on. A click switches it on and sends "select".
class AudioPlayerVolumeIndicator : public orvo::display::core::CoreMC {
public:
    static constexpr const char* SELECT = "select";

    AudioPlayerVolumeIndicator();

    void activate() override;
    void deactivate() override;
    void setState(bool on);
    bool isON() const { return _isON; }

private:
    void clicked(platform::Event& event);

    bool _isON = false;
};

}  // namespace vu::tamble::display::components::audioplayer::volumecontrol
