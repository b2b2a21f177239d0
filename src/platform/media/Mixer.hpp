#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Scheduler.hpp"
#include "platform/media/Sound.hpp"
#include "platform/media/SoundChannel.hpp"

namespace platform {

// Owns every sounding channel of the runtime and mixes them for the audio device. Positions and end
// notices follow the runtime clock, so the virtual clock makes them exact and the real clock makes the
// device play what the main loop believes is playing. The natural end is a scheduler timer at the
// channel's remaining length: the notice comes on the first frame tick at or after the end (at most one
// frame late), while position() reads the exact length from the end on.
// Everything but render() belongs to the main thread.
class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    enum class StopReason { Halted, NaturalEnd, StopAll };
    struct LogEntry {
        enum class Kind { Started, Stopped };
        Kind kind;
        uint64_t channel;
        std::string path;
        double startMs;     // where in the sound the channel started
        double volume;      // when it started
        double timeMs;      // clock time of the start or the stop
        StopReason reason;  // stops only
        double positionMs;  // stops only: the position it stopped at
    };
    static constexpr size_t MAX_LOG_ENTRIES = 100000;

    // Installs itself as the AudioOutput source; the destructor takes it out again unless another mixer
    // has taken its place meanwhile.
    explicit Mixer(Scheduler& scheduler);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Starts a channel at `startMs` into the sound (a start past the end ends at once: its notice comes on
    // the next tick). Throws ArgumentError for a null sound, a negative or NaN start, a NaN volume.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, double startMs = 0,
                                       double volume = 1);
    // The same, for the audio track of a video: stopAll() leaves it to the video that plays it.
    std::shared_ptr<SoundChannel> playForVideo(std::shared_ptr<const Sound> sound, double startMs,
                                               double volume);
    // Makes this mixer the one the audio device pulls from (again).
    void installAsOutput();
    // Halts every sound of the runtime without end notices, also channels nobody holds any more.
    void stopAll();

    std::vector<std::shared_ptr<SoundChannel>> playingChannels() const;
    size_t playingCount() const;
    double nowMs() const { return _scheduler.nowMs(); }

    // The audio device's pull (any thread): a channel's first buffer starts with its first sample (where
    // it was started in the sound), later ones continue from where the last ended; a channel is put back on
    // the clock's position when it drifted further than RESYNC_MS from it.
    void render(float* interleaved, int frames);
    static constexpr double RESYNC_MS = 150;
    // What the playing channels sound like from their current positions on, for tests and headless capture.
    void mixCurrent(float* interleaved, int frames);
    // The headless pull: renders the frames between the last advance and `nowMs` (main thread, in buffers
    // of at most MAX_PULL_FRAMES, the way the device would pull them) and hands each buffer to the tap.
    void advanceTo(double nowMs);
    static constexpr int MAX_PULL_FRAMES = 1024;
    using Tap = std::function<void(const float* interleaved, int frames)>;
    void setTap(Tap tap) { _tap = std::move(tap); }

    const std::deque<LogEntry>& log() const { return _log; }
    void clearLog() { _log.clear(); }

private:
    friend class SoundChannel;

    std::shared_ptr<SoundChannel> start(std::shared_ptr<const Sound> sound, double startMs, double volume,
                                        bool spareFromStopAll);
    void halt(SoundChannel& channel, StopReason reason);
    void finish(const std::shared_ptr<SoundChannel>& channel);
    void detach(SoundChannel& channel);
    void record(const SoundChannel& channel, LogEntry::Kind kind, StopReason reason);
    void publishTime() { _audioNow.store(_scheduler.nowMs(), std::memory_order_relaxed); }
    static void addInto(float* out, int frames, const SoundChannel& channel, int64_t fromFrame);
    void mixAt(float* out, int frames, double nowMs);

    Scheduler& _scheduler;
    bool _virtualClock;
    std::atomic<double> _audioNow{0};  // the virtual clock's time for the audio thread
    HookId _timeHook = 0;
    uint64_t _nextId = 1;

    mutable std::mutex _mutex;  // _playing and the channels' cursors, shared with the audio thread
    std::vector<std::shared_ptr<SoundChannel>> _playing;

    std::deque<LogEntry> _log;
    double _advancedTo = -1;  // clock time the headless pull has rendered up to; -1 before the first
    Tap _tap;
    std::vector<float> _pullBuffer;
};

}  // namespace platform
