#pragma once

#include <memory>

#include "orvo/display/core/CoreMC.hpp"

namespace platform {
class Shape;
}

namespace vu::tamble::display::components::audioplayer::progresscontrol {

class AudioPlayerHandle;
class AudioPlayerProgressBar;

// The seek bar: the handle and the played part stand at the position, the guide bar's width is the whole
// track. While the handle is held it follows the pointer along the guide bar; letting it go sends
// "progressUpdated" with the chosen point in `progress`.
class AudioPlayerProgressControl : public orvo::display::core::CoreMC {
public:
    AudioPlayerProgressControl();

    void activate() override;
    void deactivate() override;

    // Shows the position, in ms of the track.
    void setProgress(double ms);
    // The track's length in ms; the fraction is dropped.
    void setDuration(double ms);
    int duration() const { return _duration; }
    // The position shown or chosen, in ms.
    double progress() const { return _progress; }

    const std::shared_ptr<AudioPlayerHandle>& getHandle() const { return handle; }
    const std::shared_ptr<AudioPlayerProgressBar>& getProgressBar() const { return progressBar; }
    const std::shared_ptr<platform::Shape>& getGuideBar() const { return guideBar; }

private:
    void handleHeld(platform::Event& event);
    void handleReleased(platform::Event& event);
    void followPointer(platform::Event& event);
    // The handle and the played part at x along the guide bar.
    void place(double x);
    double trackWidth() const;

    std::shared_ptr<AudioPlayerHandle> handle;
    std::shared_ptr<AudioPlayerProgressBar> progressBar;
    std::shared_ptr<platform::Shape> guideBar;
    double _progress = 0;
    int _duration = 0;
};

}  // namespace vu::tamble::display::components::audioplayer::progresscontrol
