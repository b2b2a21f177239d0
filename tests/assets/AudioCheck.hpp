#pragma once

#include "assetgen/Pcm.hpp"
#include "assetgen/TimedScript.hpp"

#include <optional>
#include <string>
#include <vector>

namespace assets_test {

// Measurements on decoded audio, the way a listener (or the karaoke highlight) meets it.
class AudioCheck {
public:
    // The loudest sample of the 1 ms windows in [fromMs, toMs).
    static float peakBetween(const assetgen::Pcm& pcm, double fromMs, double toMs);
    // Start (ms) of the first 1 ms window in [fromMs, toMs) with a sample above `threshold`.
    static std::optional<double> onsetMs(const assetgen::Pcm& pcm, double fromMs, double toMs,
                                         float threshold);

    // The longest run of 1 ms windows at or below `threshold` between the first and the last heard
    // sound: the pause inside a recording.
    static double longestInnerQuietMs(const assetgen::Pcm& pcm, float threshold);

    // How a loop joins: the step from its last sample to its first, against the median step between
    // neighbouring samples within `aroundMs` on either side of the seam. A ringing note cut at the end
    // leaves a step many times the median; a seamless join is a step like any other.
    struct Seam {
        float jump = 0.0f;
        float typicalNearby = 0.0f;
    };
    static Seam seam(const assetgen::Pcm& pcm, double aroundMs);

    // Each item of `script` must be heard from within `toleranceMs` of its start time, and not before;
    // one message per item that is not.
    static std::vector<std::string> timingFaults(const assetgen::Pcm& pcm,
                                                 const assetgen::TimedScript& script, double toleranceMs);

    static constexpr float kSpeechOnset = 0.003f;  // -50 dBFS: the quiet burst of a stop still counts
};

}  // namespace assets_test
