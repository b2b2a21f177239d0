#pragma once

#include "assetgen/TableError.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// One piece of what the voice says: plain text, phones said directly ("/k w/"), or another
// recording by id ("@nut"). Pieces of one recording are joined by a short pause ("|").
struct SpokenSegment {
    // Sound: a letter's sound as a phonics teacher says it (held, or short for a stop), from its phones; also a
    // sound the text draws out ("Sss", "Shh").
    enum class Kind { Text, Phones, Ref, Sound };
    Kind kind = Kind::Text;
    std::string value;
};

class Spoken {
public:
    static std::vector<SpokenSegment> parse(std::string_view text, const SourceRef& where);
    static bool isPhone(std::string_view phone);
    // A stable spelling of the segments, for hashing.
    static std::string canonical(const std::vector<SpokenSegment>& segments);
};

}  // namespace assetgen
