#include "assetgen/ScriptRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
int lengthMs(const Pcm& pcm) {
    return static_cast<int>(std::ceil(pcm.seconds() * 1000.0));
}
}  // namespace

RenderedScript ScriptRenderer::render(const TimedScript& script, const SpeechRenderer& speech) {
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
        Pcm audio = speech.item(item.segments, 1.0);
        const int natural = lengthMs(audio);
        if (natural > window) {
            const double needed = static_cast<double>(window) / natural;
            if (window <= 0 || needed < kFastest) {
                throw TableError(item.where,
                                 "the item needs " + std::to_string(natural) + " ms but only " +
                                     std::to_string(std::max(window, 0)) +
                                     " ms are free before the next item or its end; it cannot fit");
            }
            // Speaking faster shortens roughly in proportion; tighten until it fits.
            double pace = needed * 0.98;
            for (int attempt = 0; attempt < 4; ++attempt) {
                audio = speech.item(item.segments, pace);
                if (lengthMs(audio) <= window) {
                    break;
                }
                pace *= 0.95;
            }
            if (lengthMs(audio) > window || pace < kFastest * 0.9) {
                throw TableError(item.where,
                                 "the item cannot be said within " + std::to_string(window) + " ms");
            }
        }
        const std::size_t at = Pcm::frames(item.startMs / 1000.0);
        out.audio.mixAt(audio, at);
        out.items.push_back({item.startMs, item.startMs + lengthMs(audio)});
    }
    const int end = std::max(script.lengthMs, out.items.back().endMs + kTailMs);
    out.audio.samples.resize(Pcm::frames(end / 1000.0), 0.0f);
    return out;
}

}  // namespace assetgen
