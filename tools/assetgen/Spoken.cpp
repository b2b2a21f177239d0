#include "assetgen/Spoken.hpp"

#include "assetgen/LineReader.hpp"

#include <algorithm>
#include <array>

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

bool textChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= 0x20 && c != '@' && c != '/' && c != '|' && c != '\\');
}

SpokenSegment segment(const std::string& piece, const SourceRef& where) {
    if (piece.empty()) {
        throw TableError(where, "empty piece of speech (two '|' in a row?)");
    }
    if (piece.front() == '@') {
        const std::string id = piece.substr(1);
        if (id.empty() || !std::all_of(id.begin(), id.end(), idChar)) {
            throw TableError(where, "'" + piece + "' is not a reference to a recording");
        }
        return {SpokenSegment::Kind::Ref, id};
    }
    if (piece.front() == '/') {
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
            joined += (joined.empty() ? "" : " ") + p;
        }
        return {SpokenSegment::Kind::Phones, joined};
    }
    if (!std::all_of(piece.begin(), piece.end(), textChar)) {
        throw TableError(where, "'" + piece + "' mixes text with '@', '/' or control characters");
    }
    return {SpokenSegment::Kind::Text, piece};
}
}  // namespace

std::vector<SpokenSegment> Spoken::parse(std::string_view text, const SourceRef& where) {
    std::vector<SpokenSegment> out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t bar = text.find('|', pos);
        const std::string piece =
            LineReader::trim(text.substr(pos, bar == std::string_view::npos ? text.npos : bar - pos));
        out.push_back(segment(piece, where));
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
