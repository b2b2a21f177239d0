/*
 * Reads the text of a tune into a Score: settings, voices with their notes, drum hits and spoken
 * parts, all placed in beats from the start. Score::parse sends each line to a ScoreParser,
 * settings first and note lines second, and then calls finish for the checks that need the whole
 * tune. Voice lines are split into bars, bars into tokens, and tokens into notes, chords or rests.
 * Each voice and the drums keep a running length, which places the next bar and is compared with
 * the tune's length at the end. Errors are thrown as TableError with the line they came from.
 */
#include "assetgen/Score.hpp"

#include "assetgen/LineReader.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace assetgen {

namespace {

// Slack for comparing sums of beats, since lengths such as 1/3 have no exact binary value.
constexpr double kEps = 1e-6;
// The drum letters a pattern may use; the rest '.' is handled before this list is searched.
constexpr std::string_view kDrums = "kshocp";

// Semitones above c, in either case of the letter. Any letter outside a to g makes at() throw
// std::out_of_range, so callers check the letter first.
int pitchClass(char letter) {
    static const std::map<char, int> classes = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5},
                                                {'g', 7}, {'a', 9}, {'b', 11}};
    return classes.at(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
}

// Small letters only, because a capital starts a chord in parseToken.
bool isNoteLetter(char c) {
    return std::string_view("abcdefg").find(c) != std::string_view::npos;
}

// Reads "2", "0.5" or a fraction such as "3/2", which gives 1.5 beats. The token is passed along
// just for the messages.
double parseDuration(const std::string& text, const SourceRef& where, const std::string& token) {
    double value = 0.0;
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        value = LineReader::number(text, where, "the length of '" + token + "'");
    } else {
        const double num = LineReader::number(text.substr(0, slash), where, "the length of '" + token + "'");
        const double den = LineReader::number(text.substr(slash + 1), where, "the length of '" + token + "'");
        // Catches negative divisors as well as zero.
        if (den <= 0.0) {
            throw TableError(where, "'" + token + "' divides by zero");
        }
        value = num / den;
    }
    // The lower bound has slack so that a 1/16 that comes out slightly small still passes.
    if (value < 1.0 / 16.0 - kEps || value > 64.0) {
        throw TableError(where, "'" + token + "' lasts " + text + " beats; a note lasts 1/16 to 64 beats");
    }
    return value;
}

// The bounds follow from the formula in parsePitch: c1 is 12 * (1 + 1) = 24 and c8 is 12 * (8 + 1)
// = 108.
int checkedMidi(int midi, const SourceRef& where, const std::string& token) {
    if (midi < 24 || midi > 108) {
        throw TableError(where, "'" + token + "' is outside the range c1 to c8");
    }
    return midi;
}

// "c5", "f#4", "bb3"
int parsePitch(const std::string& text, const SourceRef& where) {
    if (text.size() < 2 || !isNoteLetter(text[0])) {
        throw TableError(where, "'" + text + "' is not a note (write c4, f#4, bb3, a chord like Am, or r)");
    }
    std::size_t i = 1;
    int shift = 0;
    // A 'b' in second place is a flat only when something follows it. In "bb3" the first b is the
    // note and the second the flat, giving 12 * 4 + 11 - 1 = 58; "bb" alone fails below, as "b" is
    // no octave.
    if ((text[i] == '#' || text[i] == 'b') && i + 1 < text.size()) {
        shift = text[i] == '#' ? 1 : -1;
        ++i;
    }
    const std::string octave = text.substr(i);
    // The octave is exactly one digit, so "c10" and "c-1" are refused here before any arithmetic.
    if (octave.empty() || !std::all_of(octave.begin(), octave.end(), ::isdigit) || octave.size() > 1) {
        throw TableError(where, "'" + text + "' is not a note (write c4, f#4, bb3, a chord like Am, or r)");
    }
    return checkedMidi(12 * (octave[0] - '0' + 1) + pitchClass(text[0]) + shift, where, text);
}

// "C", "Am", "G7", "Fmaj7", "Dm7", "Csus4", "Bdim", "Caug", "C6"; "'" raises and "," lowers an octave.
std::vector<int> parseChord(const std::string& text, const SourceRef& where) {
    // Semitones above the root for each chord ending. Names are compared whole, so the order of
    // the entries does not matter, and the empty name is the plain major chord.
    static const std::vector<std::pair<std::string, std::vector<int>>> qualities = {
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7}}, {"sus2", {0, 2, 7}},
        {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},    {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}},
        {"6", {0, 4, 7, 9}},     {"", {0, 4, 7}}};
    std::size_t i = 1;
    // Chords are built upwards from the octave of c4, which is 60. The caller has made sure that
    // the text starts with a capital from A to G.
    int root = 60 + pitchClass(text[0]);
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        root += text[i] == '#' ? 1 : -1;
        ++i;
    }
    std::string rest = text.substr(i);
    // Octave marks are taken off the end one by one and add up. "G7," starts at 67, drops to 55
    // and leaves "7", which gives 55, 59, 62 and 65.
    while (!rest.empty() && (rest.back() == '\'' || rest.back() == ',')) {
        root += rest.back() == '\'' ? 12 : -12;
        rest.pop_back();
    }
    for (const auto& [name, intervals] : qualities) {
        if (rest == name) {
            std::vector<int> notes;
            for (int step : intervals) {
                // Every note is checked, not just the root, since the top of a raised chord can
                // leave the range first.
                notes.push_back(checkedMidi(root + step, where, text));
            }
            return notes;
        }
    }
    throw TableError(where,
                     "'" + text + "' is not a chord (write C, Am, G7, Fmaj7, Dm7, Csus4, Bdim, Caug, C6)");
}

// Reads one note, chord or rest with an optional ":length". A given length is written back to
// sticky and holds for the tokens after it, so "c4:2 d4" makes both notes two beats long.
ScoreNote parseToken(const std::string& token, double& sticky, const SourceRef& where) {
    std::string body = token;
    const std::size_t colon = token.rfind(':');
    // In a bracketed chord the colon counts only after the ']'. "[c4 e4]:2" has a length, while in
    // "[c4:2 e4]" the colon stays in the body and the pitch is refused.
    if (colon != std::string::npos && (token.front() != '[' || colon > token.find(']'))) {
        body = token.substr(0, colon);
        sticky = parseDuration(token.substr(colon + 1), where, token);
    }
    ScoreNote note;
    note.beats = sticky;
    // A rest is a note with no pitches; it still takes up its beats.
    if (body == "r") {
        return note;
    }
    if (body.size() >= 2 && body.front() == '[' && body.back() == ']') {
        for (const auto& p : LineReader::words(body.substr(1, body.size() - 2))) {
            note.midi.push_back(parsePitch(p, where));
        }
        if (note.midi.empty()) {
            throw TableError(where, "empty chord '" + token + "'");
        }
        return note;
    }
    if (!body.empty() && body[0] >= 'A' && body[0] <= 'G') {
        note.midi = parseChord(body, where);
        return note;
    }
    note.midi.push_back(parsePitch(body, where));
    return note;
}

// Splits a voice or drum line into bars; "[c4 e4 g4]" stays one token.
std::vector<std::vector<std::string>> splitBars(const std::string& text, const SourceRef& where) {
    std::string spaced;
    for (char c : text) {
        // Spaces around the bar line make it a word of its own, so "c4|d4" splits like "c4 | d4".
        if (c == '|') {
            spaced += " | ";
        } else {
            spaced += c;
        }
    }
    std::vector<std::vector<std::string>> bars(1);
    std::string pending;
    for (const auto& word : LineReader::words(spaced)) {
        // Inside an open bracket words are glued back together until one holds the ']'. A length
        // after it, as in "g4]:2", is part of that word and stays attached.
        if (!pending.empty()) {
            pending += " " + word;
            if (word.find(']') != std::string::npos) {
                bars.back().push_back(pending);
                pending.clear();
            }
            continue;
        }
        if (word == "|") {
            bars.emplace_back();
        } else if (word.front() == '[' && word.find(']') == std::string::npos) {
            pending = word;
        } else {
            bars.back().push_back(word);
        }
    }
    if (!pending.empty()) {
        throw TableError(where, "chord '" + pending + "' has no closing ']'");
    }
    // Dropping empty bars lets a line begin or end with '|'. It also means "||" does not make a
    // silent bar; that takes rests.
    bars.erase(std::remove_if(bars.begin(), bars.end(), [](const auto& b) { return b.empty(); }), bars.end());
    return bars;
}

// %g drops trailing zeros, so messages say 4 or 3.5 and not 4.000000.
std::string beatsText(double beats) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", beats);
    return buffer;
}

// Fills the Score it is given by reference, which has to outlive it. All header calls must come
// before the first note line, because the bar checks use the meter, the drum step and the declared
// voices; finish comes last.
class ScoreParser {
public:
    ScoreParser(Score& score) : _s(score) {}

    void header(const TableLine& line);
    void voiceLine(const TableLine& line, const std::string& name, const std::string& body);
    void drumLine(const TableLine& line, const std::string& body);
    void finish();

private:
    // Returns null for an undeclared name. The pointer goes into the voices vector, so it must not
    // be kept across a new voice declaration.
    ScoreVoice* voice(const std::string& name) {
        for (auto& v : _s.voices) {
            if (v.name == name) {
                return &v;
            }
        }
        return nullptr;
    }

    Score& _s;
    bool _drumsDeclared = false;
    SourceRef _drumsWhere;
    // The last bar of each voice, with beats counted from the start of that bar. It outlasts the
    // line, so a '%' at the start of a voice's next line repeats the end of the line before.
    std::map<std::string, std::vector<ScoreNote>> _lastBar;
    std::string _lastDrumBar;
};

void ScoreParser::header(const TableLine& line) {
    const auto w = LineReader::words(line.text);
    const std::string& key = w[0];
    // n counts the key as well, so need(2) means one value.
    auto need = [&](std::size_t n) {
        if (w.size() != n) {
            throw TableError(line.where, "'" + key + "' takes " + std::to_string(n - 1) + " value(s)");
        }
    };
    auto ranged = [&](const std::string& text, double lo, double hi) {
        const double v = LineReader::number(text, line.where, key);
        if (v < lo || v > hi) {
            throw TableError(line.where, key + " must be between " + beatsText(lo) + " and " + beatsText(hi));
        }
        return v;
    };
    if (key == "tempo") {
        need(2);
        _s.tempo = ranged(w[1], 20, 480);
    } else if (key == "meter") {
        need(2);
        _s.meter = static_cast<int>(ranged(w[1], 1, 12));
    } else if (key == "bars") {
        need(2);
        _s.bars = static_cast<int>(ranged(w[1], 1, 256));
    } else if (key == "loop") {
        need(1);
        _s.loop = true;
    } else if (key == "tail") {
        need(2);
        _s.tail = ranged(w[1], 0, 5);
    } else if (key == "level") {
        need(2);
        _s.levelDb = ranged(w[1], -40, -3);
    } else if (key == "voice") {
        if (w.size() != 3 && w.size() != 4) {
            throw TableError(line.where, "write 'voice <name> <instrument> [volume]'");
        }
        const auto& known = Score::instruments();
        if (std::find(known.begin(), known.end(), w[2]) == known.end()) {
            std::string list;
            for (const auto& k : known) {
                list += (list.empty() ? "" : ", ") + k;
            }
            throw TableError(line.where, "unknown instrument '" + w[2] + "' (known: " + list + ")");
        }
        // "drums" is refused as a voice name because Score::parse sends lines with that name to
        // drumLine.
        if (voice(w[1]) != nullptr || w[1] == "drums") {
            throw TableError(line.where, "voice '" + w[1] + "' is declared twice");
        }
        ScoreVoice v;
        v.name = w[1];
        v.instrument = w[2];
        v.volume = w.size() == 4 ? ranged(w[3], 0, 2) : 0.5;
        v.where = line.where;
        _s.voices.push_back(v);
    } else if (key == "drums") {
        if (w.size() != 2 && w.size() != 3) {
            throw TableError(line.where, "write 'drums <volume> [step in beats]'");
        }
        _drumsDeclared = true;
        _drumsWhere = line.where;
        _s.drumVolume = ranged(w[1], 0, 2);
        if (w.size() == 3) {
            _s.drumStep = ranged(w[2], 1.0 / 16.0, 4);
        }
    } else if (key == "say") {
        // The inner head takes off the word "say", the outer one splits the beat from the spoken
        // text.
        const auto [beatText, spoken] = LineReader::head(LineReader::head(line.text).second);
        if (spoken.empty()) {
            throw TableError(line.where, "write 'say <beat> <what is said>'");
        }
        _s.says.push_back({ranged(beatText, 0, 4096), Spoken::parse(spoken, line.where), line.where});
    } else {
        throw TableError(line.where, "unknown setting '" + key + "' in a tune");
    }
}

void ScoreParser::voiceLine(const TableLine& line, const std::string& name, const std::string& body) {
    ScoreVoice* v = voice(name);
    if (v == nullptr) {
        throw TableError(line.where, "notes for undeclared voice '" + name + "'");
    }
    // The length carries over from bar to bar but starts again at one beat on each new line.
    double sticky = 1.0;
    int barNo = 0;
    for (const auto& bar : splitBars(body, line.where)) {
        ++barNo;
        std::vector<ScoreNote> notes;
        // '%' counts as a repeat only when it stands alone in its bar. The copied bar needs no
        // check against the meter, as it passed when it was first read.
        if (bar.size() == 1 && bar[0] == "%") {
            if (_lastBar[name].empty()) {
                throw TableError(line.where, "'%' repeats the bar before, but there is none");
            }
            notes = _lastBar[name];
        } else {
            double at = 0.0;
            for (const auto& token : bar) {
                ScoreNote n = parseToken(token, sticky, line.where);
                n.beat = at;
                at += n.beats;
                notes.push_back(n);
            }
            // In a meter of 4, "c4 d4 e4:2" gives 1 + 1 + 2 = 4 and passes; without the ":2" the
            // bar has 3 beats and is refused.
            if (std::fabs(at - _s.meter) > kEps) {
                throw TableError(line.where, "bar " + std::to_string(barNo) + " of '" + name + "' has " +
                                                 beatsText(at) + " beats, the meter is " +
                                                 std::to_string(_s.meter));
            }
        }
        // Copies are moved to their place in the tune while the stored bar keeps its own beats, so
        // it can be repeated at any later place. After two bars of 4, a note at 1.5 lands on beat
        // 9.5.
        for (auto n : notes) {
            n.beat += v->beats;
            v->notes.push_back(n);
        }
        v->beats += _s.meter;
        _lastBar[name] = notes;
    }
}

void ScoreParser::drumLine(const TableLine& line, const std::string& body) {
    if (!_drumsDeclared) {
        throw TableError(line.where, "drum pattern without a 'drums' setting");
    }
    // Steps per bar: a meter of 4 with a step of 0.5 gives 8. A step of 0.75 gives 5.33 and is
    // refused, since no whole number of characters could fill the bar.
    const double steps = _s.meter / _s.drumStep;
    if (std::fabs(steps - std::round(steps)) > kEps) {
        throw TableError(line.where, "the drum step does not divide the bar");
    }
    int barNo = 0;
    for (const auto& bar : splitBars(body, line.where)) {
        ++barNo;
        std::string grid;
        for (const auto& part : bar) {
            // The parts of a bar are joined, so "k.h. s.h." may be spaced freely and still counts
            // as 8 steps.
            grid += part;
        }
        if (grid == "%") {
            if (_lastDrumBar.empty()) {
                throw TableError(line.where, "'%' repeats the bar before, but there is none");
            }
            grid = _lastDrumBar;
        }
        if (static_cast<double>(grid.size()) != std::round(steps)) {
            throw TableError(line.where, "drum bar " + std::to_string(barNo) + " has " +
                                             std::to_string(grid.size()) + " steps, expected " +
                                             beatsText(std::round(steps)));
        }
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (grid[i] == '.') {
                continue;
            }
            if (kDrums.find(grid[i]) == std::string_view::npos) {
                throw TableError(line.where,
                                 std::string("unknown drum '") + grid[i] +
                                     "' (k kick, s snare, h hat, o open hat, c clap, p pop, . rest)");
            }
            // The character's place sets the beat: with a step of 0.5, the fourth character of the
            // second bar in a meter of 4 falls on 4 + 3 * 0.5 = 5.5.
            _s.hits.push_back({_s.drumBeats + static_cast<double>(i) * _s.drumStep, grid[i]});
        }
        _s.drumBeats += _s.meter;
        _lastDrumBar = grid;
    }
}

// Checks what can be judged only when all lines are in. The test for bars comes first, because the
// tests after it measure against the length of the tune.
void ScoreParser::finish() {
    if (_s.bars == 0) {
        throw TableError({_s.where.file, 1}, "the tune has no 'bars' setting");
    }
    if (_s.seconds() > 600.0) {
        throw TableError({_s.where.file, 1}, "the tune lasts more than ten minutes");
    }
    const double total = _s.lengthBeats();
    // True when the part fits the tune a whole number of times. In a tune of 32 beats, 8 fits 4
    // times, while 12 fits 2.67 times and is refused. A part of zero beats gives no usable ratio
    // and is turned down by the part > 0.0 test.
    auto divides = [total](double part) {
        const double times = total / part;
        return part > 0.0 && std::fabs(times - std::round(times)) < kEps;
    };
    for (const auto& v : _s.voices) {
        if (v.beats == 0.0) {
            throw TableError(v.where, "voice '" + v.name + "' has no notes");
        }
        if (!divides(v.beats) || v.beats > total + kEps) {
            throw TableError(v.where, "voice '" + v.name + "' lasts " + beatsText(v.beats / _s.meter) +
                                          " bars, which does not divide the " + std::to_string(_s.bars) +
                                          " bars of the tune");
        }
    }
    if (_drumsDeclared && (!divides(_s.drumBeats) || _s.drumBeats > total + kEps)) {
        throw TableError(_drumsWhere, "the drums last " + beatsText(_s.drumBeats / _s.meter) +
                                          " bars, which does not divide the " + std::to_string(_s.bars) +
                                          " bars of the tune");
    }
    for (const auto& say : _s.says) {
        // The end itself is already too late: in a tune of 32 beats, 31.5 is accepted and 32 is
        // not.
        if (say.beat >= total) {
            throw TableError(say.where,
                             "'say' at beat " + beatsText(say.beat) + " is after the end of the tune");
        }
    }
    // A drum pattern made of rests alone leaves no hits, so without voices it counts as an empty
    // tune.
    if (_s.voices.empty() && _s.hits.empty()) {
        throw TableError({_s.where.file, 1}, "the tune has no voices and no drums");
    }
}

}  // namespace

// Gives other code the same reading of a single pitch as the tunes have, for example 60 for "c4".
// Chords and rests are refused.
int Score::noteMidi(const std::string& text, const SourceRef& where) {
    return parsePitch(text, where);
}

const std::vector<std::string>& Score::instruments() {
    static const std::vector<std::string> names = {"bell", "pluck", "organ", "chip",
                                                   "bass", "flute", "mallet"};
    return names;
}

Score Score::parse(std::string_view text, const std::string& id, const std::string& shownName) {
    Score score;
    score.id = id;
    score.where = {shownName, 1};
    // The whole text is kept, and Plan hashes it into the product keys, so any edit to the text
    // gives the tune a new key.
    score.source = std::string(text);
    ScoreParser parser(score);
    const auto lines = LineReader::parse(text, shownName);
    // "name: notes" lines; everything else is a setting.
    auto voiceName = [](const std::string& text) {
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos || colon == 0) {
            return std::string();
        }
        const std::string name = text.substr(0, colon);
        const bool ident = std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
        // A name may hold only letters, digits and '_', so a setting with a colon further on, such
        // as "say 4 look: a nest", is not taken for a voice line. An empty result means the line
        // is a setting.
        return ident ? name : std::string();
    };
    // Settings first, wherever they stand, so bars are checked against the final meter.
    for (const auto& line : lines) {
        if (voiceName(line.text).empty()) {
            parser.header(line);
        }
    }
    for (const auto& line : lines) {
        const std::string name = voiceName(line.text);
        if (name.empty()) {
            continue;
        }
        // Skips the name and its colon; the colons of note lengths stay in the body.
        const std::string body = line.text.substr(name.size() + 1);
        if (name == "drums") {
            parser.drumLine(line, body);
        } else {
            parser.voiceLine(line, name, body);
        }
    }
    parser.finish();
    return score;
}

}  // namespace assetgen
