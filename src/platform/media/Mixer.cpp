/*
 * Keeps the list of playing channels and mixes them into stereo float buffers. Both ways to play
 * go through start, which arms a scheduler timer for the sound's end; finish, run by that timer,
 * and halt take the channel off the list through detach. Samples are produced separately: the
 * audio output pulls through render, or advanceTo renders as time passes, and both use mixAt,
 * where a cursor in each channel follows the clock. _mutex guards the list against the pulling
 * thread and is not held while events are dispatched.
 */
#include "platform/media/Mixer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.hpp"
#include "platform/media/AudioOutput.hpp"

namespace platform {

Mixer::Mixer(Scheduler& scheduler) : _scheduler(scheduler), _virtualClock(scheduler.clock().isVirtual()) {
    publishTime();
    if (_virtualClock) _timeHook = _scheduler.addFrameHook(FramePhase::Timers, [this] { publishTime(); });
    installAsOutput();
}

void Mixer::installAsOutput() {
    // The source runs under AudioOutput's lock, which the destructor takes too, so `this` cannot dangle.
    AudioOutput::setSource([this](float* out, int frames) { render(out, frames); }, this);
}

Mixer::~Mixer() {
    // Comes first because it waits for a running render to end; after it, the output no longer
    // calls into this mixer.
    AudioOutput::clearSource(this);
    if (_timeHook) _scheduler.removeFrameHook(_timeHook);
    std::lock_guard lock(_mutex);
    for (auto& channel : _playing) {
        channel->_lastPosition = channel->positionAt(_scheduler.nowMs());
        channel->_playing = false;
        // These channels end silently: no log entry is written and no SOUND_COMPLETE is sent.
        if (channel->_endTimer) _scheduler.cancel(channel->_endTimer);
    }
    _playing.clear();
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const Sound> sound, double startMs, double volume) {
    return start(std::move(sound), startMs, volume, false);
}

std::shared_ptr<SoundChannel> Mixer::playForVideo(std::shared_ptr<const Sound> sound, double startMs,
                                                  double volume) {
    return start(std::move(sound), startMs, volume, true);
}

std::shared_ptr<SoundChannel> Mixer::start(std::shared_ptr<const Sound> sound, double startMs, double volume,
                                           bool spareFromStopAll) {
    if (!sound) throw ArgumentError("cannot play a sound that is not loaded");
    // The negated comparison also rejects NaN, which a plain startMs < 0 would let through.
    if (!(startMs >= 0) || !std::isfinite(startMs))
        throw ArgumentError("sound start position must be a number of milliseconds >= 0");
    // A start past the end is cut to the end: for a 2000 ms sound started at 5000, from is 2000
    // and the end timer below gets a delay of 0.
    double from = std::min(startMs, sound->lengthMs());
    auto channel = std::make_shared<SoundChannel>(weak_from_this(), _nextId++, sound, from, volume,
                                                  _scheduler.nowMs(), spareFromStopAll);
    publishTime();
    // The timer holds the channel weakly, so a pending end does not keep it alive. _endTimer is
    // zeroed before finish so that detach does not cancel the timer that is already running.
    channel->_endTimer = _scheduler.after(sound->lengthMs() - from, [weak = std::weak_ptr(channel)] {
        auto ch = weak.lock();
        if (!ch) return;
        ch->_endTimer = 0;
        if (auto mixer = ch->_mixer.lock()) mixer->finish(ch);
    });
    {
        std::lock_guard lock(_mutex);
        _playing.push_back(channel);
    }
    // A started entry has no stop reason; Halted merely fills the field.
    record(*channel, LogEntry::Kind::Started, StopReason::Halted);
    return channel;
}

// Callers set _lastPosition before this and write the log after it. The lock covers only the list,
// not the scheduler call.
void Mixer::detach(SoundChannel& channel) {
    channel._playing = false;
    if (channel._endTimer) {
        _scheduler.cancel(channel._endTimer);
        channel._endTimer = 0;
    }
    std::lock_guard lock(_mutex);
    std::erase_if(_playing, [&](const std::shared_ptr<SoundChannel>& c) { return c.get() == &channel; });
}

void Mixer::halt(SoundChannel& channel, StopReason reason) {
    if (!channel._playing) return;
    // Taken before detach clears _playing, so the log gets the position at the moment of the halt.
    channel._lastPosition = channel.position();
    // The list may hold the last reference: keep the channel alive until it is logged.
    auto keep = std::static_pointer_cast<SoundChannel>(channel.shared_from_this());
    detach(channel);
    record(channel, LogEntry::Kind::Stopped, reason);
}

void Mixer::finish(const std::shared_ptr<SoundChannel>& channel) {
    if (!channel->_playing) return;
    // The full length is stored instead of a clock reading, since a timer may fire somewhat after
    // the exact end.
    channel->_lastPosition = channel->_sound->lengthMs();
    detach(*channel);
    record(*channel, LogEntry::Kind::Stopped, StopReason::NaturalEnd);
    // Sent last and without the lock: a listener finds the channel already off the list and may
    // start another sound, which locks _mutex again.
    channel->dispatchEvent(Event(SoundChannel::SOUND_COMPLETE));
}

void Mixer::stopAll() {
    // Walks a copy, because halt erases from _playing during the loop.
    for (auto& channel : playingChannels())
        if (!channel->_spareFromStopAll) halt(*channel, StopReason::StopAll);
}

std::vector<std::shared_ptr<SoundChannel>> Mixer::playingChannels() const {
    std::lock_guard lock(_mutex);
    return _playing;
}

size_t Mixer::playingCount() const {
    std::lock_guard lock(_mutex);
    return _playing.size();
}

// For a Stopped entry _lastPosition must already be set. At MAX_LOG_ENTRIES the oldest entry makes
// room for the new one.
void Mixer::record(const SoundChannel& channel, LogEntry::Kind kind, StopReason reason) {
    if (_log.size() >= MAX_LOG_ENTRIES) _log.pop_front();
    _log.push_back(LogEntry{kind, channel._id, channel._sound->path(), channel._startMs, channel.volume(),
                            _scheduler.nowMs(), reason,
                            kind == LogEntry::Kind::Stopped ? channel._lastPosition : 0});
}

void Mixer::addInto(float* out, int frames, const SoundChannel& channel, int64_t fromFrame) {
    const Sound& sound = *channel._sound;
    // Only what is left of the sound is added: at frame 900 of 1000, a request for 512 adds 100
    // and leaves the rest of the buffer as it was.
    int64_t count = std::min<int64_t>(frames, sound.frames() - fromFrame);
    if (count <= 0) return;
    float volume = channel.volume();
    const float* in = sound.samples() + fromFrame * AudioOutput::CHANNELS;
    int64_t samples = count * AudioOutput::CHANNELS;
    for (int64_t i = 0; i < samples; ++i) out[i] += in[i] * volume;
}

void Mixer::render(float* out, int frames) {
    // The real clock may be read from any thread; the virtual one only through the published copy.
    mixAt(out, frames, _virtualClock ? _audioNow.load(std::memory_order_relaxed) : _scheduler.nowMs());
}

void Mixer::mixAt(float* out, int frames, double now) {
    if (frames <= 0) return;
    size_t samples = static_cast<size_t>(frames) * AudioOutput::CHANNELS;
    std::fill(out, out + samples, 0.0f);
    auto resync = static_cast<int64_t>(RESYNC_MS * AudioOutput::SAMPLE_RATE / 1000);
    std::lock_guard lock(_mutex);
    for (auto& channel : _playing) {
        const Sound& sound = *channel->_sound;
        // Elapsed time plus the start offset: started at 5000 from offset 1000, a mix at 5200 is
        // 1200 ms into the sound.
        int64_t onClock = sound.frameAt(now - channel->_startedAt + channel->_startMs);
        if (channel->_cursor < 0) {
            // A new channel starts at the head of the buffer, so its onset is heard whole: the clock has
            // already run on into the buffer by the time the device asks for it.
            int64_t head = sound.frameAt(channel->_startMs);
            channel->_cursor = onClock - head > resync ? onClock : head;
        } else if (std::llabs(channel->_cursor - onClock) > resync) {
            channel->_cursor = onClock;
        }
        addInto(out, frames, *channel, channel->_cursor);
        // Stops at the sound's end, where addInto adds nothing; removing the channel is left to
        // its end timer.
        channel->_cursor = std::min(channel->_cursor + frames, sound.frames());
    }
    // Clamped only after all channels are summed, so loud and opposite samples can still cancel
    // out.
    for (size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::advanceTo(double nowMs) {
    // The first call, or a clock that went back, only sets the starting point and renders nothing.
    if (_advancedTo < 0 || nowMs < _advancedTo) _advancedTo = nowMs;
    // Rounds down to whole frames: 16 ms is 705.6 frames, so 705 are rendered and _advancedTo
    // moves by about 15.986 ms. The remainder counts towards the next call, which keeps the total
    // in step with the clock.
    auto pending =
        static_cast<int64_t>(std::floor((nowMs - _advancedTo) * AudioOutput::SAMPLE_RATE / 1000.0));
    if (pending <= 0) return;
    _pullBuffer.resize(static_cast<size_t>(MAX_PULL_FRAMES) * AudioOutput::CHANNELS);
    double rendered = _advancedTo;
    for (int64_t done = 0; done < pending;) {
        int n = static_cast<int>(std::min<int64_t>(MAX_PULL_FRAMES, pending - done));
        // Each buffer sounds from the time it starts at, as a device buffer would.
        mixAt(_pullBuffer.data(), n, rendered);
        if (_tap) _tap(_pullBuffer.data(), n);
        done += n;
        // Computed from the total done, not added up chunk by chunk, so rounding errors do not
        // pile up.
        rendered = _advancedTo + static_cast<double>(done) * 1000.0 / AudioOutput::SAMPLE_RATE;
    }
    _advancedTo = rendered;
}

// Mixes from the clock position of each channel and leaves the cursors untouched, so a call here
// does not shift what mixAt plays next.
void Mixer::mixCurrent(float* out, int frames) {
    if (frames <= 0) return;
    size_t samples = static_cast<size_t>(frames) * AudioOutput::CHANNELS;
    std::fill(out, out + samples, 0.0f);
    double now = _scheduler.nowMs();
    std::lock_guard lock(_mutex);
    for (auto& channel : _playing)
        addInto(out, frames, *channel, channel->_sound->frameAt(channel->positionAt(now)));
    for (size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
