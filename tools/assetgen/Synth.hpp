#pragma once

#include "assetgen/Pcm.hpp"
#include "assetgen/Score.hpp"

#include <functional>

namespace assetgen {

// Our small synthesiser: additive instruments, a noise drum kit and spoken cues, rendered from a
// Score. A looping tune wraps every ringing tail round to its start, so the end joins the start.
class Synth {
public:
    using SpeechSource = std::function<Pcm(const std::vector<SpokenSegment>&)>;

    static Pcm render(const Score& score, const SpeechSource& speech);
    // One note of an instrument, from its onset until it has died away.
    static Pcm note(const std::string& instrument, int midi, double seconds, double velocity);
    static Pcm drum(char kind, unsigned seed);
};

}  // namespace assetgen
