#pragma once

#include "assetgen/SpeechRenderer.hpp"
#include "assetgen/TimedScript.hpp"

namespace assetgen {

struct PlacedItem {
    int startMs = 0;
    int endMs = 0;
};

struct RenderedScript {
    Pcm audio;
    std::vector<PlacedItem> items;
};

// Lays a timed script out: each item begins exactly at its start and, when it would run into the next
// item (or past its own end), is said faster until it fits. An item that cannot fit even at the fastest
// pace is a table fault on the item's line.
class ScriptRenderer {
public:
    // `backing`, when given, plays under the voice from the start, repeated to the end, at the script's
    // tune level against the voice.
    static RenderedScript render(const TimedScript& script, const SpeechRenderer& speech,
                                 const Pcm* backing = nullptr);

    static constexpr int kGapMs = 30;        // silence kept before the next item
    // A sung word may be hurried further: held on one note, it stays clear where speech would blur.
    static constexpr double kFastestSung = 0.5;
    static constexpr int kTailMs = 300;
};

}  // namespace assetgen
