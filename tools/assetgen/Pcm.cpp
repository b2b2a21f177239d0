/*
 * Measures, trims, fades, scales and joins mono samples held in one public vector, which the
 * editing methods change in place. Loudness is measured on the audible parts only, and normalising
 * turns that figure and the peak into a single gain.
 */
#include "assetgen/Pcm.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

std::size_t Pcm::frames(double seconds) {
    // Negative times become 0, because casting them to an unsigned size would not give a usable
    // count.
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kRate));
}

float Pcm::peak() const {
    float p = 0.0f;
    for (float s : samples) {
        p = std::max(p, std::fabs(s));
    }
    return p;
}

double Pcm::rms(std::size_t begin, std::size_t end) const {
    end = std::min(end, samples.size());
    if (begin >= end) {
        return 0.0;
    }
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(end - begin));
}

double Pcm::activeRms() const {
    const std::size_t window = frames(0.01);
    // -50 dB is about 0.0032 in linear terms; windows at or below it are left out so that pauses
    // do not lower the result.
    const double gate = std::pow(10.0, -50.0 / 20.0);
    double sum = 0.0;
    std::size_t counted = 0;
    // Only whole windows of 441 samples count, so a sound shorter than that measures 0.
    for (std::size_t at = 0; at + window <= samples.size(); at += window) {
        const double r = rms(at, at + window);
        if (r > gate) {
            sum += r * r;
            ++counted;
        }
    }
    return counted == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(counted));
}

void Pcm::trim(float threshold) {
    auto loud = [threshold](float s) { return std::fabs(s) > threshold; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) {
        samples.clear();
        return;
    }
    // base() of the reverse match points just past the last loud sample, so quiet samples between
    // the two ends stay.
    auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    samples = std::vector<float>(first, last);
}

void Pcm::fadeIn(double seconds) {
    const std::size_t n = std::min(frames(seconds), samples.size());
    for (std::size_t i = 0; i < n; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void Pcm::fadeOut(double seconds) {
    const std::size_t n = std::min(frames(seconds), samples.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Counts back from the end, so the very last sample becomes 0.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void Pcm::padFront(double seconds) {
    samples.insert(samples.begin(), frames(seconds), 0.0f);
}

void Pcm::padBack(double seconds) {
    samples.insert(samples.end(), frames(seconds), 0.0f);
}

void Pcm::gain(double factor) {
    for (float& s : samples) {
        s = static_cast<float>(s * factor);
    }
}

void Pcm::normalise(double rmsDb, double peakDb) {
    const double r = activeRms();
    const double p = peak();
    // Silence is left alone; it would otherwise divide by zero.
    if (r <= 0.0 || p <= 0.0) {
        return;
    }
    const double byRms = std::pow(10.0, rmsDb / 20.0) / r;
    const double byPeak = std::pow(10.0, peakDb / 20.0) / p;
    // The smaller gain wins. For RMS 0.05 and peak 0.5 with targets of -20 and -1 dB, the gains
    // are 2.0 and 1.78, so 1.78 is used.
    gain(std::min(byRms, byPeak));
}

void Pcm::append(const Pcm& other) {
    samples.insert(samples.end(), other.samples.begin(), other.samples.end());
}

void Pcm::mixAt(const Pcm& other, std::size_t at, double factor) {
    if (samples.size() < at + other.samples.size()) {
        samples.resize(at + other.samples.size(), 0.0f);
    }
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        // Sums are not clamped and may pass 1.0.
        samples[at + i] += static_cast<float>(other.samples[i] * factor);
    }
}

}  // namespace assetgen
