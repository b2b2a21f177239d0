/*
 * Reads the table notation for speech into typed segments and writes segments back as one string
 * for hashing. Spoken::parse cuts the text at each "|", segment() checks a piece and picks its
 * kind by the first character, and text pieces then pass through splitDrawnOut, which may turn one
 * piece into several segments. Malformed input is thrown as a TableError carrying the caller's
 * `where`.
 */
#include "assetgen/Spoken.hpp"

#include "assetgen/LineReader.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace assetgen {

namespace {
// The phone set of the US English voice.
constexpr std::array<std::string_view, 40> kPhones = {
    "aa", "ae", "ah", "ao", "aw", "ay", "b", "ch", "d", "dh", "eh", "er", "ey", "f",
    "g",  "hh", "ih", "iy", "jh", "k",  "l", "m",  "n", "ng", "ow", "oy", "p",  "r",
    "s",  "sh", "t",  "th", "uh", "uw", "v", "w",  "y", "z",  "zh", "pau"};

bool idChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Bytes from 0x80 up pass, so UTF-8 text gets through. The cast is needed because a plain char may
// be signed, which would make those bytes negative and fail the comparison with 0x20.
bool textChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= 0x20 && c != '@' && c != '/' && c != '|' && c != '\\');
}

// The sounds said as sounds wherever they are written: a word made of a sound drawn out ("Sss", "Zzz",
// "Shh", "Hmm", "Brrm") is that sound, never its letters' names. A word counts when it repeats a letter and,
// with its repeats taken out, is one of these.
const std::map<std::string, std::string> kDrawnOut = {
    {"s", "s"},     {"z", "z"},        {"sh", "sh"},   {"m", "m"},    {"hm", "hh m"},
    {"mh", "m hh"}, {"brm", "b er m"}, {"br", "b er"}, {"gr", "g r"}, {"pst", "p s t"},
    {"ps", "p s"},  {"f", "f"},        {"v", "v"}};

// Gives the phones of a drawn-out word, or an empty string when the word is ordinary text. "Brrm"
// becomes "brrm", collapses to "brm" with a repeat seen, and yields "b er m"; "sh" has no repeat
// and stays text. Anything but ASCII letters rules the word out.
std::string drawnOutSound(std::string_view word) {
    std::string lower, collapsed;
    bool repeats = false;
    for (char c : word) {
        if (c < 'A' || (c > 'Z' && c < 'a') || c > 'z') return {};
        // Setting bit 0x20 lowers an ASCII capital and leaves a small letter alone; the check
        // above has let only letters through.
        lower += char(c | 0x20);
    }
    for (char c : lower) {
        if (!collapsed.empty() && collapsed.back() == c) {
            repeats = true;
            continue;
        }
        collapsed += c;
    }
    const auto it = kDrawnOut.find(collapsed);
    // Both conditions count: "hello" repeats a letter, but "helo" is not in the table.
    return repeats && it != kDrawnOut.end() ? it->second : std::string();
}

// A piece of text with its drawn-out sounds taken out as sounds: "Sss! Hello, Rob!" is the sound /s/ and
// then the text "Hello, Rob!".
void splitDrawnOut(const std::string& text, std::vector<SpokenSegment>& out) {
    // Ordinary words gather in `run` until a sound or the end of the text; flushing before each
    // sound keeps the segments in spoken order.
    std::string run;
    auto flush = [&] {
        const std::string t = LineReader::trim(run);
        if (!t.empty()) out.push_back({SpokenSegment::Kind::Text, t});
        run.clear();
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string::npos) break;
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // Punctuation is ignored for the lookup only. An ordinary word goes into `run` with its
        // marks, while a sound drops them; a word of marks alone counts as text.
        const std::size_t first = word.find_first_not_of(".,!?;:\"'");
        const std::size_t last = word.find_last_not_of(".,!?;:\"'");
        const std::string sound =
            first == std::string::npos ? std::string() : drawnOutSound(word.substr(first, last - first + 1));
        if (sound.empty()) {
            run += word + " ";
        } else {
            flush();
            out.push_back({SpokenSegment::Kind::Sound, sound});
        }
        pos = end;
    }
    flush();
}

// The first character decides: "@" a reference, "/" phones, anything else text. The Sound kind is
// never made here, only in splitDrawnOut.
SpokenSegment segment(const std::string& piece, const SourceRef& where) {
    if (piece.empty()) {
        throw TableError(where, "empty piece of speech (two '|' in a row?)");
    }
    if (piece.front() == '@') {
        const std::string id = piece.substr(1);
        // Only the spelling of the id is checked; whether such a recording exists is not looked up
        // here.
        if (id.empty() || !std::all_of(id.begin(), id.end(), idChar)) {
            throw TableError(where, "'" + piece + "' is not a reference to a recording");
        }
        return {SpokenSegment::Kind::Ref, id};
    }
    if (piece.front() == '/') {
        // A lone "/" is its own first and last character, so the length is tested too: two slashes
        // with at least one character between them.
        if (piece.size() < 3 || piece.back() != '/') {
            throw TableError(where, "phones must be written between slashes, as in /k w/");
        }
        const auto phones = LineReader::words(piece.substr(1, piece.size() - 2));
        if (phones.empty()) {
            throw TableError(where, "no phones between the slashes");
        }
        std::string joined;
        for (const auto& p : phones) {
            if (!Spoken::isPhone(p)) {
                throw TableError(where, "unknown phone '" + p + "'");
            }
            // Rebuilt with one space between phones, so the spacing in the table does not reach
            // the value or its hash.
            joined += (joined.empty() ? "" : " ") + p;
        }
        return {SpokenSegment::Kind::Phones, joined};
    }
    // An "@" or "/" inside text is refused, so a reference or phones must stand in a piece of
    // their own, as in "look | @nut".
    if (!std::all_of(piece.begin(), piece.end(), textChar)) {
        throw TableError(where, "'" + piece + "' mixes text with '@', '/' or control characters");
    }
    return {SpokenSegment::Kind::Text, piece};
}
}  // namespace

std::vector<SpokenSegment> Spoken::parse(std::string_view text, const SourceRef& where) {
    std::vector<SpokenSegment> out;
    std::size_t pos = 0;
    // The piece after the last bar is handled before the loop ends, so a text without bars is one
    // piece, and a trailing "|" leaves an empty piece that segment() rejects.
    while (true) {
        const std::size_t bar = text.find('|', pos);
        const std::string piece =
            LineReader::trim(text.substr(pos, bar == std::string_view::npos ? text.npos : bar - pos));
        SpokenSegment seg = segment(piece, where);
        if (seg.kind == SpokenSegment::Kind::Text) {
            splitDrawnOut(seg.value, out);
        } else {
            out.push_back(std::move(seg));
        }
        if (bar == std::string_view::npos) {
            break;
        }
        pos = bar + 1;
    }
    return out;
}

bool Spoken::isPhone(std::string_view phone) {
    return std::find(kPhones.begin(), kPhones.end(), phone) != kPhones.end();
}

// The tag keeps equal values of different kinds apart: the sound "s" is S[s], the phone "s" is
// P[s]. "Sss! Hello | @nut" gives S[s]T[Hello]R[nut]. Changing this spelling changes every hash
// made from it.
std::string Spoken::canonical(const std::vector<SpokenSegment>& segments) {
    std::string out;
    for (const auto& s : segments) {
        const char* tag = s.kind == SpokenSegment::Kind::Text     ? "T"
                          : s.kind == SpokenSegment::Kind::Phones ? "P"
                          : s.kind == SpokenSegment::Kind::Sound  ? "S"
                                                                  : "R";
        out += std::string(tag) + "[" + s.value + "]";
    }
    return out;
}

}  // namespace assetgen
