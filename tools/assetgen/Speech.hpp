#pragma once

#include "assetgen/Pcm.hpp"

#include <mutex>
#include <string>
#include <vector>

struct cst_voice_struct;

namespace assetgen {

// The one voice of the course. flite shares state between calls (its noise source among it), so
// every synthesis runs under one lock and reseeds that source: the same input always gives the
// same samples.
class Speech {
public:
    static Speech& instance();

    // stretch > 1 speaks slower; f0Shift > 1 raises the pitch. A note above 0 Hz sings the words on it:
    // the voice's pitch held near that note instead of its speaking melody.
    Pcm text(const std::string& text, double stretch, double f0Shift, double noteHz = 0);
    Pcm phones(const std::string& phones, double stretch, double f0Shift, double noteHz = 0);

    // The whole wave of "pau <phones> pau", pauses included, with where the voice put each phone (seconds).
    struct Segment {
        std::string phone;
        double start = 0;
        double end = 0;
    };
    struct Timed {
        Pcm audio;
        std::vector<Segment> segments;
    };
    Timed timedPhones(const std::string& phones, double stretch, double f0Shift);

private:
    Speech();
    Pcm synth(const std::string& input, bool phones, double stretch, double f0Shift, double noteHz);

    std::mutex _mutex;
    cst_voice_struct* _voice = nullptr;  // owned by flite for the life of the process
};

}  // namespace assetgen
