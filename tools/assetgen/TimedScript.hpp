#pragma once

#include "assetgen/LineReader.hpp"
#include "assetgen/Spoken.hpp"

#include <optional>
#include <vector>

namespace assetgen {

struct ScriptItem {
    int startMs = 0;
    std::optional<int> endMs;
    std::vector<SpokenSegment> segments;
    int noteMidi = 0;  // above 0: sung on this note ("~g4" after the times)
    SourceRef where;
};

// A recording laid out item by item: each item is spoken from its start time and must be over before
// the next item (or its own end), with silence between.
struct TimedScript {
    std::string id;
    int lengthMs = 0;  // 0: just after the last item
    std::string tune;      // a tune of tunes/ played under the voice, repeated to the end; empty: none
    double tuneDb = -9.0;  // its level against the voice
    double pace = 1.0;     // the voice's pace before any item is hurried: below 1 is brisker
    double fastest = 0.6;  // how fast a hurried spoken item may be said, as a fraction of its natural length
    std::vector<ScriptItem> items;
    SourceRef where;

    // A script file holds one or more "script <id>" blocks.
    static std::vector<TimedScript> parseFile(const std::vector<TableLine>& lines);
    std::string canonical() const;
};

}  // namespace assetgen
