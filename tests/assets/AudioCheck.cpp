/*
 * Measures decoded audio in steps of 1 ms: the peak of a window is the base, the onset search
 * scans such windows, and the pause and timing checks build on that search. The loop seam is
 * measured on the samples directly.
 */
#include "assets/AudioCheck.hpp"

#include <algorithm>
#include <cmath>

namespace assets_test {

using assetgen::Pcm;

namespace {
// Clamps at both ends: a time before zero gives frame 0 and one past the end gives the sample
// count, so callers may ask for windows that stick out of the recording.
std::size_t frameAt(const Pcm& pcm, double ms) {
    return std::min(pcm.samples.size(), Pcm::frames(std::max(0.0, ms) / 1000.0));
}
}  // namespace

float AudioCheck::peakBetween(const Pcm& pcm, double fromMs, double toMs) {
    float peak = 0.0f;
    for (std::size_t i = frameAt(pcm, fromMs); i < frameAt(pcm, toMs); ++i) {
        peak = std::max(peak, std::fabs(pcm.samples[i]));
    }
    return peak;
}

std::optional<double> AudioCheck::onsetMs(const Pcm& pcm, double fromMs, double toMs, float threshold) {
    for (double ms = fromMs; ms < toMs; ms += 1.0) {
        if (peakBetween(pcm, ms, ms + 1.0) > threshold) {
            return ms;
        }
    }
    return std::nullopt;
}

double AudioCheck::longestInnerQuietMs(const Pcm& pcm, float threshold) {
    const double length = pcm.seconds() * 1000.0;
    const auto first = onsetMs(pcm, 0.0, length, threshold);
    double longest = 0.0;
    double run = 0.0;
    // With nothing heard the loop starts at the end and the result is 0. A run counts only once
    // sound follows it: sound, 150 quiet windows, then sound gives 150.
    for (double ms = first.value_or(length); ms < length; ms += 1.0) {
        if (peakBetween(pcm, ms, ms + 1.0) > threshold) {
            longest = std::max(longest, run);
            run = 0.0;
        } else {
            run += 1.0;
        }
    }
    return longest;  // a run still open at the end is the tail, not a pause
}

AudioCheck::Seam AudioCheck::seam(const Pcm& pcm, double aroundMs) {
    Seam s;
    const auto& x = pcm.samples;
    if (x.size() < 4) {
        return s;
    }
    s.jump = std::fabs(x.front() - x.back());
    // Keeps the two sides apart: 8 samples allow at most 3 steps each, within samples 0 to 3 and 4
    // to 7. Four samples are the fewest that leave one step per side.
    const std::size_t n = std::min(x.size() / 2 - 1, Pcm::frames(aroundMs / 1000.0));
    std::vector<float> steps;
    for (std::size_t i = 1; i <= n; ++i) {
        steps.push_back(std::fabs(x[i] - x[i - 1]));
        steps.push_back(std::fabs(x[x.size() - i] - x[x.size() - i - 1]));
    }
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2),
                     steps.end());
    s.typicalNearby = steps[steps.size() / 2];
    return s;
}

std::vector<std::string> AudioCheck::timingFaults(const Pcm& pcm, const assetgen::TimedScript& script,
                                                  double toleranceMs) {
    std::vector<std::string> faults;
    for (const auto& item : script.items) {
        const double start = item.startMs;
        // For an item at 1000 ms with a tolerance of 30, the search covers 970 to 1500. An onset
        // in the very first window, 970, means the sound was already playing; 971 to 1030 passes;
        // 1031 is late.
        const auto onset = onsetMs(pcm, start - toleranceMs, start + 500.0, kSpeechOnset);
        const std::string where = script.id + " item at " + std::to_string(item.startMs) + " ms: ";
        if (!onset) {
            faults.push_back(where + "nothing is heard");
        } else if (*onset <= start - toleranceMs) {
            faults.push_back(where + "sound is already playing " + std::to_string(toleranceMs) +
                             " ms before");
        } else if (*onset > start + toleranceMs) {
            faults.push_back(where + "heard only from " + std::to_string(*onset) + " ms");
        }
    }
    return faults;
}

}  // namespace assets_test
