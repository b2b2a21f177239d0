#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/media/Sound.hpp"
#include "platform/media/SoundChannel.hpp"

namespace orvo::vellix::audio {

// One registered sound: fetches its file through the asset loader and runs at most one playback at a time.
// Sends "complete" at the natural end (not a background sound), and when a one-shot sound is stopped.
class SoundObject : public platform::EventDispatcher {
public:
    using Callback = std::function<void()>;

    // Made only by the sound manager, through create().
    SoundObject(std::string name, bool supress, bool autoPlay, bool isGlobal, bool belongsToPlayer,
                Callback callbackOnComplete, bool isBackground = false);
    // Makes the object and asks the asset loader for its file at once.
    static std::shared_ptr<SoundObject> create(std::string name, bool supress, bool autoPlay, bool isGlobal,
                                               bool belongsToPlayer, Callback callbackOnComplete,
                                               bool isBackground = false);

    // Starts at startPosition ms, or where it was paused for -1; ignored while playing. A callback given
    // replaces the stored one. Asked before the file has arrived, it starts when the file arrives.
    void play(int startPosition = -1, Callback callbackOnComplete = nullptr);
    void pause();
    // Back to the start; the stored callback does not run. A one-shot sound sends "complete".
    void stop();
    // Lets go of the playback (which plays on unnoticed), the volume setting and the file.
    void destroy();

    const std::string& ID() const { return _ID; }
    bool autoPlay() const { return _autoPlay; }
    bool supressSounds() const { return _supress; }
    bool isBackground() const { return _isBackground; }
    bool belongsToPlayer() const { return _belongsToPlayer; }
    // Playing, or asked to play and waiting for its file.
    bool isPlaying() const { return state == IS_PLAYING; }
    // Length of the file in ms; 0 before it arrives.
    double duration() const;
    // The point being played; paused, the point it was paused at; stopped, 0 (or the start a seek gave).
    double position() const;
    // Playing: starts again from value (whole ms); otherwise the next play starts there.
    void setPosition(double value);
    double volume() const { return sndTransform; }
    void setVolume(double value);

private:
    static constexpr int IS_PLAYING = 1;
    static constexpr int IS_STOPPED = 2;
    static constexpr int IS_PAUSED = 3;

    void requestFile(const std::string& name, bool isGlobal, bool firstLoad);
    void fileArrived(std::shared_ptr<const platform::Sound> sound, bool firstLoad);
    void startPlayback(double startMs);
    void halt();
    void stopListening();
    void playbackEnded(const platform::SoundChannel* ended);

    std::shared_ptr<platform::SoundChannel> channel;
    double sndTransform = 1;
    int state = IS_STOPPED;
    double pausePosition = 0;
    std::shared_ptr<const platform::Sound> _sound;
    bool _supress;
    bool _autoPlay;
    bool _belongsToPlayer;
    Callback _callbackOnComplete;
    bool _isBackground;
    std::string _ID;

    std::string _name;
    bool _isGlobal;
    // Where a play asked for before its file arrived starts once it does.
    std::optional<double> _pendingStart;
    platform::ListenerId _channelListener = 0;
    bool _destroyed = false;
};

}  // namespace orvo::vellix::audio
