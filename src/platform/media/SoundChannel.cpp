/*
 * Derives a channel's position from the mixer's clock rather than from samples played, and passes
 * a stop on to the mixer. Once the channel has stopped, or its weakly held mixer is gone, the
 * stored last position answers instead.
 */
#include "platform/media/SoundChannel.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.hpp"
#include "platform/media/Mixer.hpp"

namespace platform {

SoundChannel::SoundChannel(std::weak_ptr<Mixer> mixer, uint64_t id, std::shared_ptr<const Sound> sound,
                           double startMs, double volume, double startedAtMs, bool spareFromStopAll)
    : _mixer(std::move(mixer)),
      _id(id),
      _sound(std::move(sound)),
      _startMs(startMs),
      _startedAt(startedAtMs),
      _volume(checkedVolume(volume)),
      _spareFromStopAll(spareFromStopAll),
      _lastPosition(startMs) {}

float SoundChannel::checkedVolume(double volume) {
    // Tested before the clamp, which would let NaN through because comparisons with it are false.
    if (!std::isfinite(volume)) throw ArgumentError("sound volume must be a number from 0 to 1");
    return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

double SoundChannel::position() const {
    if (!_playing) return _lastPosition;
    auto mixer = _mixer.lock();
    return mixer ? positionAt(mixer->nowMs()) : _lastPosition;
}

double SoundChannel::positionAt(double nowMs) const {
    // Started at clock time 1000 from 500 ms into the sound, a channel reads 700 at clock time
    // 1200.
    return std::clamp(nowMs - _startedAt + _startMs, 0.0, _sound->lengthMs());
}

void SoundChannel::setVolume(double volume) {
    _volume.store(checkedVolume(volume), std::memory_order_relaxed);
}

void SoundChannel::stop() {
    if (!_playing) return;
    if (auto mixer = _mixer.lock()) mixer->halt(*this, Mixer::StopReason::Halted);
}

}  // namespace platform
