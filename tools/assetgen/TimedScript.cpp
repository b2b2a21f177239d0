/*
 * Turns the lines of script files into TimedScript blocks, and a block into one line of text.
 * parseFile goes through the lines in order: a 'script' line opens a block, and each later line
 * adds a setting or an item to the newest block. Ranges and the order of items are checked as each
 * line is read, while checks that need the whole block wait until all lines are in. Faults found
 * here are thrown as TableError with the line they came from.
 */
#include "assetgen/TimedScript.hpp"

#include "assetgen/Score.hpp"

#include <algorithm>

namespace assetgen {

namespace {

// Ten minutes: longer than any recording of the course, and a bound on what one script may allocate.
constexpr int kLongestMs = 600000;

// Both bounds are allowed: 0 and 600000 pass, 600001 throws. `what` opens the message, so it reads
// as a sentence.
int timeMs(const std::string& text, const SourceRef& where, const std::string& what) {
    const int ms = LineReader::integer(text, where, what);
    if (ms < 0 || ms > kLongestMs) {
        throw TableError(where, what + " must be 0 to " + std::to_string(kLongestMs) + " ms");
    }
    return ms;
}

// Empty text gives false, so "-900" (no start) and "400-" (no end) are both refused, as is
// "100-200-300", whose end would be "200-300".
bool digits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes an item apart from left to right: "400-1200 ~g4 hello" gives start 400, end 1200, the note
// g4 and the words "hello".
ScriptItem parseItem(const TableLine& line) {
    const auto [times, spoken] = LineReader::head(line.text);
    ScriptItem item;
    item.where = line.where;
    // Without a dash this is npos, and substr(0, npos) then takes the whole word as the start.
    const std::size_t dash = times.find('-');
    const std::string start = times.substr(0, dash);
    if (!digits(start) || (dash != std::string::npos && !digits(times.substr(dash + 1)))) {
        throw TableError(
            line.where,
            "an item starts with its time in ms, '<start>' or '<start>-<end>', not '" + times + "'");
    }
    item.startMs = timeMs(start, line.where, "the start time");
    if (dash != std::string::npos) {
        item.endMs = timeMs(times.substr(dash + 1), line.where, "the end time");
        // An end equal to the start is refused too, so an end that is set lies at least 1 ms after
        // its start.
        if (*item.endMs <= item.startMs) {
            throw TableError(line.where, "the item ends before it starts");
        }
    }
    std::string said = spoken;
    if (!said.empty() && said[0] == '~') {
        const auto [note, words] = LineReader::head(said.substr(1));
        item.noteMidi = Score::noteMidi(note, line.where);
        said = words;
    }
    // Checked after the note is taken off, so that an item with a time and a note but no words is
    // refused as well.
    if (said.empty()) {
        throw TableError(line.where, "the item says nothing");
    }
    item.segments = Spoken::parse(said, line.where);
    return item;
}

}  // namespace

// Settings may stand before, between or after the items of their block. A repeated setting
// overwrites the former, but a second 'tune' line without a level keeps the level already read.
std::vector<TimedScript> TimedScript::parseFile(const std::vector<TableLine>& lines) {
    std::vector<TimedScript> scripts;
    for (const auto& line : lines) {
        const auto [key, rest] = LineReader::head(line.text);
        if (key == "script") {
            const auto w = LineReader::words(rest);
            if (w.size() != 1) {
                throw TableError(line.where, "write 'script <id>'");
            }
            TimedScript fresh;
            fresh.id = w[0];
            fresh.where = line.where;
            scripts.push_back(std::move(fresh));
            continue;
        }
        if (scripts.empty()) {
            throw TableError(line.where, "a script file begins with 'script <id>'");
        }
        // Fetched anew for each line, because adding a script may move the vector's elements and
        // leave an older reference dangling.
        TimedScript& script = scripts.back();
        if (key == "tune") {
            const auto w = LineReader::words(rest);
            if (w.empty() || w.size() > 2) {
                throw TableError(line.where, "write 'tune <id> [level in dB against the voice]'");
            }
            script.tune = w[0];
            if (w.size() == 2) {
                script.tuneDb = LineReader::number(w[1], line.where, "the tune's level");
                if (script.tuneDb > 0 || script.tuneDb < -40) {
                    throw TableError(line.where, "the tune's level must be -40 to 0 dB");
                }
            }
            continue;
        }
        if (key == "pace") {
            script.pace = LineReader::number(rest, line.where, "the pace");
            if (script.pace < 0.7 || script.pace > 1.5) {
                throw TableError(line.where, "the pace must be 0.7 to 1.5");
            }
            continue;
        }
        if (key == "fastest") {
            script.fastest = LineReader::number(rest, line.where, "the fastest pace");
            // A fraction of the natural length: 1 allows no shortening, 0.45 lets 2000 ms of
            // speech shrink to 900 ms.
            if (script.fastest < 0.45 || script.fastest > 1) {
                throw TableError(line.where, "the fastest pace must be 0.45 to 1");
            }
            continue;
        }
        if (key == "length") {
            script.lengthMs = timeMs(rest, line.where, "the length");
            // timeMs accepts 0, but a lengthMs of 0 means that no length was given, so a written 0
            // must not get through.
            if (script.lengthMs <= 0) {
                throw TableError(line.where, "the length must be positive");
            }
            continue;
        }
        // Any other first word is taken for an item's time, so a misspelt setting is reported as a
        // malformed time.
        ScriptItem item = parseItem(line);
        if (!script.items.empty() && item.startMs <= script.items.back().startMs) {
            throw TableError(line.where, "the item starts at " + std::to_string(item.startMs) +
                                             " ms, not after the item before (" +
                                             std::to_string(script.items.back().startMs) + " ms)");
        }
        script.items.push_back(std::move(item));
    }
    for (const auto& s : scripts) {
        if (s.items.empty()) {
            throw TableError(s.where, "script '" + s.id + "' has no items");
        }
        const auto& last = s.items.back();
        // An item without an end counts as 1 ms long here: with the last item at 5000, a length of
        // 5000 is refused and 5001 passes.
        if (s.lengthMs > 0 && s.lengthMs < last.endMs.value_or(last.startMs + 1)) {
            throw TableError(s.where, "script '" + s.id + "' is shorter than its last item");
        }
    }
    return scripts;
}

// Leaves out the id and the source lines, so renaming or moving a script does not change the text,
// while a changed setting or item time does.
std::string TimedScript::canonical() const {
    std::string out = "length=" + std::to_string(lengthMs) + ";tune=" + tune + "@" + std::to_string(tuneDb) +
                      ";pace=" + std::to_string(pace) +
                      ";fastest=" + std::to_string(fastest);
    for (const auto& item : items) {
        // -1 marks a missing end. It cannot be mistaken for a parsed one, which is at least 1.
        out += ";" + std::to_string(item.startMs) + "-" + std::to_string(item.endMs.value_or(-1)) + "~" +
               std::to_string(item.noteMidi) + ":" +
               Spoken::canonical(item.segments);
    }
    return out;
}

}  // namespace assetgen
