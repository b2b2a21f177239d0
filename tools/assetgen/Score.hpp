#pragma once

#include "assetgen/Spoken.hpp"
#include "assetgen/TableError.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct ScoreNote {
    double beat = 0.0;      // from the start of the voice's pattern
    double beats = 1.0;     // length
    std::vector<int> midi;  // empty for a rest; several for a chord
};

struct ScoreVoice {
    std::string name;
    std::string instrument;
    double volume = 0.5;
    std::vector<ScoreNote> notes;
    double beats = 0.0;  // length of the pattern, repeated to fill the tune
    SourceRef where;
};

struct ScoreHit {
    double beat = 0.0;
    char drum = 'k';
};

struct ScoreSay {
    double beat = 0.0;
    std::vector<SpokenSegment> segments;
    SourceRef where;
};

// A tune written in the compact score format (see assets/README.md): a header of settings, voices
// with an instrument each, bars of notes and chords separated by "|", a drum grid and spoken cues.
class Score {
public:
    static Score parse(std::string_view text, const std::string& id, const std::string& shownName);
    static const std::vector<std::string>& instruments();
    // The MIDI number of a note written as in a score ("c5", "f#4", "bb3"); a fault names `where`.
    static int noteMidi(const std::string& text, const SourceRef& where);

    double secondsPerBeat() const { return 60.0 / tempo; }
    double lengthBeats() const { return static_cast<double>(bars) * meter; }
    // Loops last exactly their bars; other tunes add the ringing tail.
    double seconds() const { return lengthBeats() * secondsPerBeat() + (loop ? 0.0 : tail); }

    std::string id;
    SourceRef where;
    std::string source;  // the whole file, for the cache key
    double tempo = 120.0;
    int meter = 4;
    int bars = 0;
    bool loop = false;
    double tail = 0.6;
    double levelDb = -18.0;
    std::vector<ScoreVoice> voices;
    double drumVolume = 0.0;
    double drumStep = 0.5;
    double drumBeats = 0.0;
    std::vector<ScoreHit> hits;
    std::vector<ScoreSay> says;
};

}  // namespace assetgen
