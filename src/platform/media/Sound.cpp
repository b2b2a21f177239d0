/*
 * Trims the samples to whole frames once, at construction, so lengths and frame lookups all rest
 * on the same frame count.
 */
#include "platform/media/Sound.hpp"

#include <cmath>

#include "platform/media/AudioOutput.hpp"

namespace platform {

Sound::Sound(std::string path, std::vector<float> interleaved)
    : _path(std::move(path)), _samples(std::move(interleaved)) {
    _frames = static_cast<int64_t>(_samples.size() / AudioOutput::CHANNELS);
    _samples.resize(static_cast<size_t>(_frames) * AudioOutput::CHANNELS);
}

double Sound::lengthMs() const {
    return static_cast<double>(_frames) * 1000.0 / AudioOutput::SAMPLE_RATE;
}

int64_t Sound::frameAt(double ms) const {
    if (!(ms > 0)) return 0;  // also NaN
    // The small addend keeps a product that rounding left just under a whole frame from being
    // floored one too low.
    double f = std::floor(ms * AudioOutput::SAMPLE_RATE / 1000.0 + 1e-6);
    if (f >= static_cast<double>(_frames)) return _frames;
    return static_cast<int64_t>(f);
}

}  // namespace platform
