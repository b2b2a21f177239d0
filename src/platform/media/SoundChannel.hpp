#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/core/Scheduler.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/media/Sound.hpp"

namespace platform {

class Mixer;

// One started play of a sound. The mixer owns it while it sounds, so it plays on after every other
// reference is gone. Its position follows the runtime clock: clamp(now - started + start, 0, length).
// Sends SOUND_COMPLETE on the main loop at its natural end only; a halt sends nothing.
class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    // Made by the mixer (Mixer::play).
    SoundChannel(std::weak_ptr<Mixer> mixer, uint64_t id, std::shared_ptr<const Sound> sound, double startMs,
                 double volume, double startedAtMs, bool spareFromStopAll);

    uint64_t id() const { return _id; }
    const std::shared_ptr<const Sound>& sound() const { return _sound; }
    double startMs() const { return _startMs; }
    bool isPlaying() const { return _playing; }
    // Milliseconds into the sound: the point being played, or the last point played once it stopped.
    double position() const;
    double volume() const { return _volume.load(std::memory_order_relaxed); }
    // Applies at once, also to the next samples the audio device pulls. Throws ArgumentError when not a
    // number; other values are kept to 0..1.
    void setVolume(double volume);
    // Halts without an end notice; nothing when it already stopped.
    void stop();

    // Checks a volume given by a caller: NaN and infinities are refused, the rest clamped to 0..1.
    static float checkedVolume(double volume);

private:
    friend class Mixer;
    double positionAt(double nowMs) const;

    std::weak_ptr<Mixer> _mixer;
    uint64_t _id;
    std::shared_ptr<const Sound> _sound;
    double _startMs;
    double _startedAt;
    std::atomic<float> _volume;
    bool _spareFromStopAll;
    bool _playing = true;
    double _lastPosition = 0;
    TimerId _endTimer = 0;
    int64_t _cursor = -1;  // the audio thread's frame, under the mixer's lock; -1 before its first buffer
};

}  // namespace platform
