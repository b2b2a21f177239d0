#pragma once

#include <cstddef>
#include <vector>

namespace assetgen {

// Mono float audio at the one rate every generated sound uses.
class Pcm {
public:
    static constexpr int kRate = 44100;

    Pcm() = default;
    explicit Pcm(std::size_t frames) : samples(frames, 0.0f) {}

    static std::size_t frames(double seconds);
    double seconds() const { return static_cast<double>(samples.size()) / kRate; }

    float peak() const;
    // RMS over the 10 ms windows that are not near-silent: the loudness of what is heard.
    double activeRms() const;
    double rms(std::size_t begin, std::size_t end) const;

    // Cuts everything quieter than `threshold` (linear) off both ends.
    void trim(float threshold);
    void fadeIn(double seconds);
    void fadeOut(double seconds);
    void padFront(double seconds);
    void padBack(double seconds);
    void gain(double factor);
    // Scales to `rmsDb` (dBFS over active windows), never letting the peak pass `peakDb`.
    void normalise(double rmsDb, double peakDb);
    void append(const Pcm& other);
    // Adds `other` starting at frame `at`, growing this buffer if needed.
    void mixAt(const Pcm& other, std::size_t at, double factor = 1.0);

    std::vector<float> samples;
};

}  // namespace assetgen
