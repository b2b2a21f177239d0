#include "assetgen/ScriptRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
int lengthMs(const Pcm& pcm) {
    return static_cast<int>(std::ceil(pcm.seconds() * 1000.0));
}

// An item is placed so that it is heard from its start: the breath before a word's first sound (the
// closure of a stop, a soft onset) is cut down to a few milliseconds before the sound, so the word is not
// heard tens of milliseconds late.
void startHeard(Pcm& pcm) {
    constexpr float kHeard = 0.02f;      // of the item's peak: -34 dB
    constexpr double kKeepSeconds = 0.004;
    const float level = pcm.peak() * kHeard;
    std::size_t first = 0;
    while (first < pcm.samples.size() && std::fabs(pcm.samples[first]) < level) {
        ++first;
    }
    const std::size_t keep = Pcm::frames(kKeepSeconds);
    if (first > keep && first < pcm.samples.size()) {
        pcm.samples.erase(pcm.samples.begin(), pcm.samples.begin() + static_cast<std::ptrdiff_t>(first - keep));
        pcm.fadeIn(kKeepSeconds);
    }
}
}  // namespace

RenderedScript ScriptRenderer::render(const TimedScript& script, const SpeechRenderer& speech,
                                      const Pcm* backing) {
    RenderedScript out;
    for (std::size_t i = 0; i < script.items.size(); ++i) {
        const ScriptItem& item = script.items[i];
        int limit = item.endMs.value_or(INT32_MAX);
        if (i + 1 < script.items.size()) {
            limit = std::min(limit, script.items[i + 1].startMs - kGapMs);
        } else if (script.lengthMs > 0) {
            limit = std::min(limit, script.lengthMs);
        }
        const int window = limit - item.startMs;
        const double noteHz = item.noteMidi > 0 ? 440.0 * std::pow(2.0, (item.noteMidi - 69) / 12.0) : 0.0;
        const double fastest = item.noteMidi > 0 ? kFastestSung : script.fastest;
        Pcm audio = speech.item(item.segments, script.pace, noteHz);
        const int natural = lengthMs(audio);
        if (natural > window) {
            const double needed = static_cast<double>(window) / natural * script.pace;
            if (window <= 0 || needed < fastest) {
                throw TableError(item.where,
                                 "the item needs " + std::to_string(natural) + " ms but only " +
                                     std::to_string(std::max(window, 0)) +
                                     " ms are free before the next item or its end; it cannot fit");
            }
            // Speaking faster shortens roughly in proportion; tighten until it fits.
            double pace = needed * 0.98;
            for (int attempt = 0; attempt < 4; ++attempt) {
                audio = speech.item(item.segments, pace, noteHz);
                if (lengthMs(audio) <= window) {
                    break;
                }
                pace *= 0.95;
            }
            if (lengthMs(audio) > window || pace < fastest * 0.9) {
                throw TableError(item.where,
                                 "the item cannot be said within " + std::to_string(window) + " ms");
            }
        }
        startHeard(audio);
        const std::size_t at = Pcm::frames(item.startMs / 1000.0);
        out.audio.mixAt(audio, at);
        out.items.push_back({item.startMs, item.startMs + lengthMs(audio)});
    }
    const int end = std::max(script.lengthMs, out.items.back().endMs + kTailMs);
    out.audio.samples.resize(Pcm::frames(end / 1000.0), 0.0f);
    if (backing && !backing->samples.empty()) {
        const float gain = static_cast<float>(std::pow(10.0, script.tuneDb / 20.0));
        auto& mix = out.audio.samples;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            mix[i] += gain * backing->samples[i % backing->samples.size()];
        }
        // Voice and tune together must not clip.
        const float peak = out.audio.peak();
        constexpr float kCeiling = 0.89f;  // -1 dBFS
        if (peak > kCeiling) {
            for (float& s : mix) {
                s *= kCeiling / peak;
            }
        }
    }
    return out;
}

}  // namespace assetgen
