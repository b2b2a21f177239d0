#pragma once

#include <string>

#include "orvo/interfaces/ICoreMC.hpp"

namespace orvo::vellix::interfaces {

// The page audio player, as the sound manager and the page's components see it. It reports through the
// MediaPlayerEvent types on itself: "startedPlaying", "paused" and "stoppedPlaying".
class IAudioPlayer : public virtual orvo::interfaces::ICoreMC {
public:
    // Starts or resumes the page sound; sends "startedPlaying".
    virtual void playAudio() = 0;
    // Sends "paused".
    virtual void pauseAudio() = 0;
    // Stops the page sound, rewinds it and sends "stoppedPlaying".
    virtual void stopAudio() = 0;
    // The page sound's file name, a local sound of the shown movie: stops first, then registers it.
    virtual void setSource(const std::string& source) = 0;
    // Position of the page sound in whole milliseconds, between "startedPlaying" and the next stop or pause.
    virtual int progress() const = 0;
};

}  // namespace orvo::vellix::interfaces
