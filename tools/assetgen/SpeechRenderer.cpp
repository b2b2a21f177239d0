#include "assetgen/SpeechRenderer.hpp"

#include "assetgen/LetterSound.hpp"
#include "assetgen/Speech.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {
// The voice has already cut its pauses off; this only takes the near-silent edges of closures
// (-50 dB under the peak; the voice's own noise floor is about -55 dB).
constexpr float kTrimFraction = 0.003f;

void trimPiece(Pcm& pcm) {
    pcm.trim(pcm.peak() * kTrimFraction);
    pcm.fadeIn(0.003);
    pcm.fadeOut(0.015);
}
}  // namespace

double SpeechRenderer::loudnessOf(const std::vector<SpokenSegment>& segments, double noteHz,
                                  int depth) const {
    const double voice = _catalog.voice.loudnessDb;
    if (segments.size() != 1 || noteHz > 0 || depth > 16) return voice;
    const auto& s = segments.front();
    if (s.kind == SpokenSegment::Kind::Sound) return voice + LetterSound::levelDb(s.value);
    if (s.kind == SpokenSegment::Kind::Ref)
        return loudnessOf(_catalog.utterances.at(s.value).segments, noteHz, depth + 1);
    return voice;
}

// Text said by the voice; in a recording, a sentence is slowed until it is no faster than the voice's words a
// minute.
Pcm SpeechRenderer::text(const std::string& text, double pace, double noteHz, bool paced) const {
    const VoiceSettings& v = _catalog.voice;
    Pcm out = Speech::instance().text(text, v.stretch * pace, v.f0Shift, noteHz);
    if (!paced || v.wordsPerMinute <= 0) return out;
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'';
        words += letter && !inWord ? 1 : 0;
        inWord = letter;
    }
    // A single word keeps the voice's pace: a pace is a matter of sentences. Speaking slower lengthens
    // roughly in proportion; a few steps settle it.
    for (int step = 0; step < 4 && words > 1; ++step) {
        const double perMinute = double(words) * 60.0 / std::max(out.seconds(), 0.05);
        if (perMinute <= v.wordsPerMinute) break;
        pace *= perMinute / v.wordsPerMinute * 1.02;
        if (v.stretch * pace > 3.0) break;
        out = Speech::instance().text(text, v.stretch * pace, v.f0Shift, noteHz);
    }
    return out;
}

Pcm SpeechRenderer::raw(const std::vector<SpokenSegment>& segments, double pace, double noteHz, int depth,
                        bool paced) const {
    if (depth > 16) {
        throw std::runtime_error("speech: references nest too deeply");
    }
    const VoiceSettings& v = _catalog.voice;
    Pcm out;
    bool first = true;
    for (const auto& s : segments) {
        Pcm piece;
        switch (s.kind) {
            case SpokenSegment::Kind::Text:
                piece = text(s.value, pace, noteHz, paced);
                break;
            case SpokenSegment::Kind::Phones:
                piece = Speech::instance().phones(s.value, v.phoneStretch * pace, v.f0Shift, noteHz);
                break;
            case SpokenSegment::Kind::Sound:
                // Sung on a note, a letter's sound is sung like any other phones.
                piece = noteHz > 0
                            ? Speech::instance().phones(s.value, v.phoneStretch * pace, v.f0Shift, noteHz)
                            : LetterSound::make(s.value, v.f0Shift, pace);
                break;
            case SpokenSegment::Kind::Ref: {
                const Utterance& u = _catalog.utterances.at(s.value);
                piece = raw(u.segments, pace * u.pace, noteHz, depth + 1, paced);
                break;
            }
        }
        trimPiece(piece);
        if (piece.samples.empty()) {
            throw std::runtime_error("speech: '" + s.value + "' came out silent");
        }
        // Each piece at the same loudness, so a quiet letter sound is not lost beside a word; a letter's
        // sound as loud as it is beside the vowels of a word.
        piece.normalise(s.kind == SpokenSegment::Kind::Sound || s.kind == SpokenSegment::Kind::Ref
                            ? loudnessOf({s}, noteHz, depth)
                            : v.loudnessDb,
                        v.peakDb);
        if (!first) {
            out.padBack(v.pauseMs / 1000.0 * pace);
        }
        out.append(piece);
        first = false;
    }
    return out;
}

Pcm SpeechRenderer::item(const std::vector<SpokenSegment>& segments, double pace, double noteHz) const {
    Pcm out = raw(segments, pace, noteHz, 0);
    out.normalise(loudnessOf(segments, noteHz, 0), _catalog.voice.peakDb);
    return out;
}

Pcm SpeechRenderer::recording(const std::vector<SpokenSegment>& segments) const {
    Pcm out = raw(segments, 1.0, 0.0, 0, true);
    out.normalise(loudnessOf(segments, 0.0, 0), _catalog.voice.peakDb);
    out.padFront(kLeadSeconds);
    out.padBack(kTailSeconds);
    return out;
}

}  // namespace assetgen
