#pragma once

#include "orvo/display/core/CoreMC.hpp"

namespace vu::tamble::display::components::audioplayer::progresscontrol {

// The seek bar's draggable knob: frame 1 at rest, frame 2 while held, grown to 1.5 while held. Sends
// "init" when pressed and "complete" when let go, over it or anywhere else.
class AudioPlayerHandle : public orvo::display::core::CoreMC {
public:
    static constexpr const char* INIT = "init";
    static constexpr double HELD_SCALE = 1.5;
    static constexpr double SCALE_TIME = 0.3;

    AudioPlayerHandle();

    void activate() override;
    void deactivate() override;
    bool isHeld() const { return _held; }

private:
    void pressed(platform::Event& event);
    void released(platform::Event& event);
    void listenForPress();
    void listenForRelease();
    void stopListeningForPress();
    void stopListeningForRelease();
    void scaleTo(double scale);

    bool _held = false;
};

}  // namespace vu::tamble::display::components::audioplayer::progresscontrol
