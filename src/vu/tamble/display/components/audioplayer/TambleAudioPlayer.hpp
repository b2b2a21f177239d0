#pragma once

#include <memory>
#include <string>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/audio/SoundObject.hpp"
#include "orvo/vellix/interfaces/IAudioPlayer.hpp"
#include "orvo/vellix/interfaces/IRefreshObserver.hpp"
#include "platform/display/Geometry.hpp"

namespace vu::tamble::display::components::audioplayer {

namespace buttons {
class AudioPlayerPlayButton;
class AudioPlayerStopButton;
}  // namespace buttons
namespace progresscontrol {
class AudioPlayerProgressControl;
}
namespace volumecontrol {
class AudioPlayerVolumeControl;
}

// The page audio player: a panel with play/pause, stop, a seek bar and a volume control that plays the
// shown page's sound through the sound manager, as a local, suppressing player sound. One player lives for
// the whole run, in the sound manager's player slot and first among the refresh observers. It starts
// hidden and inactive; activate slides it up into view over 0.4 s and arms its controls, deactivate stops
// the sound, disarms and slides it down out of view.
//
// It reports "startedPlaying" (play), "paused" (pause) and "stoppedPlaying" (stop button, natural end,
// the manager's stop-all, refresh, deactivate, a new source) on itself, one listener per type.
//
// Make it through the class registry or CoreMC::make, so its artwork exists and it can register itself.
class TambleAudioPlayer : public orvo::display::core::CoreMC,
                          public virtual orvo::vellix::interfaces::IAudioPlayer,
                          public orvo::vellix::interfaces::IRefreshObserver {
public:
    // Shown position in the bar's coordinates; hidden, it stands 20 lower.
    static constexpr platform::Point DEF_POS{605, -65};
    static constexpr double HIDDEN_OFFSET = 20;
    static constexpr double SHOW_TIME = 0.4;
    // Where the seek bar moves when the volume control is hidden on a touch screen.
    static constexpr double TOUCH_PROGRESS_Y = 39;

    TambleAudioPlayer();

    void activate() override;
    void deactivate() override;

    void setSource(const std::string& source) override;
    const std::string& source() const { return _source; }
    void playAudio() override;
    void pauseAudio() override;
    void stopAudio() override;
    // Whole ms of the sound last started; 0 before any was.
    int progress() const override;
    void refresh() override;
    // Up and shown while open, down and hidden while closed: after a stop of every tween cut its move.
    void standWhereStateSays();

    const std::shared_ptr<buttons::AudioPlayerPlayButton>& getPlayButton() const { return playButton; }
    const std::shared_ptr<buttons::AudioPlayerStopButton>& getStopButton() const { return stopButton; }
    const std::shared_ptr<progresscontrol::AudioPlayerProgressControl>& getProgressControl() const {
        return progressControl;
    }
    const std::shared_ptr<volumecontrol::AudioPlayerVolumeControl>& getVolumeControl() const {
        return volumeControl;
    }

private:
    void playButtonPressed(platform::Event& event);
    void stopButtonClicked(platform::Event& event);
    void progressUpdated(platform::Event& event);
    void volumeUpdated(platform::Event& event);
    void updateProgress(platform::Event& event);
    void startUpdates();
    void stopUpdates();
    void moveTo(double y, double alpha);
    double chosenVolume() const;
    void send(const char* type);

    std::shared_ptr<buttons::AudioPlayerPlayButton> playButton;
    std::shared_ptr<buttons::AudioPlayerStopButton> stopButton;
    std::shared_ptr<progresscontrol::AudioPlayerProgressControl> progressControl;
    std::shared_ptr<volumecontrol::AudioPlayerVolumeControl> volumeControl;
    std::shared_ptr<orvo::vellix::audio::SoundObject> sound;
    std::string _source;
};

}  // namespace vu::tamble::display::components::audioplayer
