#pragma once

#include "assetgen/Catalog.hpp"
#include "assetgen/Pcm.hpp"

namespace assetgen {

// Turns what the tables say into audio with the course's voice settings.
class SpeechRenderer {
public:
    explicit SpeechRenderer(const Catalog& catalog) : _catalog(catalog) {}

    // A finished recording: trimmed, loudness-normalised, with a short lead-in and tail.
    Pcm recording(const std::vector<SpokenSegment>& segments) const;
    // Trimmed and normalised with nothing around it, for placing at an exact time. pace < 1 speaks faster;
    // a note above 0 Hz sings it on that note.
    Pcm item(const std::vector<SpokenSegment>& segments, double pace, double noteHz = 0) const;

    static constexpr double kLeadSeconds = 0.04;
    static constexpr double kTailSeconds = 0.08;

private:
    // `paced`: text is held to the voice's words a minute (a recording; a timed item keeps its own times).
    Pcm raw(const std::vector<SpokenSegment>& segments, double pace, double noteHz, int depth,
            bool paced = false) const;
    Pcm text(const std::string& text, double pace, double noteHz, bool paced) const;
    // The loudness (dBFS) a piece is levelled to: the voice's, or a letter's sound at its own level beside
    // it.
    double loudnessOf(const std::vector<SpokenSegment>& segments, double noteHz, int depth) const;

    const Catalog& _catalog;
};

}  // namespace assetgen
