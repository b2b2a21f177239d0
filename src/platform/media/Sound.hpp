#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.hpp"

namespace platform {

// A decoded sound: interleaved stereo float PCM at the output rate. Immutable once made, so the audio
// thread, the decode cache and any number of channels share one copy.
class Sound : public Object {
public:
    // `interleaved` holds AudioOutput::CHANNELS samples per frame; a trailing partial frame is dropped.
    Sound(std::string path, std::vector<float> interleaved);

    const std::string& path() const { return _path; }
    int64_t frames() const { return _frames; }
    double lengthMs() const;
    const float* samples() const { return _samples.data(); }
    size_t bytes() const { return _samples.size() * sizeof(float); }

    // Milliseconds to a frame index, clamped to [0, frames()].
    int64_t frameAt(double ms) const;

private:
    std::string _path;
    std::vector<float> _samples;
    int64_t _frames;
};

}  // namespace platform
