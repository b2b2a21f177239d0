#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scheduler.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/media/Sound.hpp"

namespace platform {

class Mixer;
class MediaServices;
class SoundChannel;
class SoundLoader;
class VideoDecoder;

// A stand-in for a video file, for tests of what plays videos: one picture of one colour for the given
// duration, without sound; or, not playable, a file that cannot be played (IO_ERROR, never an end).
struct ScriptedVideo {
    double durationSeconds = 1;
    bool playable = true;
    int width = 16;
    int height = 16;
    uint32_t colour = 0xff000000;  // straight ARGB
};

// Plays one video file. Its time runs on the runtime clock, and each frame tick shows the picture for that
// time, so on the virtual clock a test sees exactly the picture of a given moment. The audio track is
// decoded like any sound and plays on the mixer in step with the pictures.
//
// Notices, all on the main loop: METADATA once the file is open (duration() is known), a TextEvent
// IO_ERROR when it cannot be opened (nothing else follows), PLAY_COMPLETE when playing reaches the end of
// the file, FRAME whenever currentFrame() changes (for the objects that show it).
class VideoStream : public EventDispatcher {
public:
    static constexpr const char* METADATA = "metadata";
    static constexpr const char* PLAY_COMPLETE = "playComplete";
    static constexpr const char* FRAME = "videoFrame";

    // A stream on the current media services.
    static std::shared_ptr<VideoStream> create();
    explicit VideoStream(MediaServices& media);
    ~VideoStream() override;

    // Closes what was open and opens `path`; the answer (METADATA or IO_ERROR) comes on a later turn.
    void open(const std::string& path);
    // The same for a scripted stand-in. Throws ArgumentError for a duration or size that is not usable.
    void openScripted(const ScriptedVideo& script);
    // From the start. Asked before the file is open, it starts as soon as it is.
    void play();
    void pause();
    void resume();              // after pause(); nothing when playing or at the end
    void seek(double seconds);  // kept to 0..duration; a playing stream plays on from there
    // Stops and forgets the file; no notice. The stream can open another file afterwards.
    void close();

    double volume() const { return _volume; }
    void setVolume(double volume);  // 0..1, applies at once; throws ArgumentError when not a number

    bool isOpen() const { return _state == State::Open; }
    bool isOpening() const { return _state == State::Opening; }
    bool isPlaying() const { return _playing; }
    const std::string& path() const { return _path; }
    double duration() const { return _duration; }  // seconds; 0 until METADATA
    double time() const;                           // seconds played
    int videoWidth() const { return _width; }
    int videoHeight() const { return _height; }
    bool hasAudio() const { return _audio != nullptr; }
    // The picture for time(); null when nothing is open.
    const std::shared_ptr<const BitmapData>& currentFrame() const { return _frame; }

private:
    enum class State { Closed, Opening, Open, Failed };

    void finishOpen(uint64_t generation);
    void audioArrived(uint64_t generation, std::shared_ptr<const Sound> sound);
    void tick();
    void showFrame();
    void startAudio();
    void stopAudio();
    void startAt(double seconds);

    Scheduler& _scheduler;
    std::weak_ptr<Mixer> _mixer;
    std::weak_ptr<SoundLoader> _loader;
    State _state = State::Closed;
    uint64_t _generation = 0;  // answers for a file closed meanwhile are dropped
    std::string _path;
    std::unique_ptr<VideoDecoder> _decoder;
    std::optional<ScriptedVideo> _script;
    std::shared_ptr<const BitmapData> _scriptPicture;
    HookId _hook = 0;
    double _duration = 0;
    int _width = 0, _height = 0;
    bool _playing = false;
    bool _playWhenOpen = false;
    double _base = 0;      // media seconds at _anchorMs
    double _anchorMs = 0;  // clock time playing last started from _base
    double _volume = 1;
    std::shared_ptr<const Sound> _audio;
    std::shared_ptr<SoundChannel> _channel;
    std::shared_ptr<const BitmapData> _frame;
};

}  // namespace platform
