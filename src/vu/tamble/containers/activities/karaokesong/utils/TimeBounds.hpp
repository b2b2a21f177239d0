#pragma once

#include <string>

namespace vu::tamble::containers::activities::karaokesong::utils {

// A span of the song in ms. Samples count as inside only strictly between its ends.
struct TimeBounds {
    TimeBounds(int start = 0, int end = 0) : start(start), end(end) {}

    bool holds(int time) const { return start < time && time < end; }
    std::string toString() const {
        return "[start:" + std::to_string(start) + ", end:" + std::to_string(end) + "]";
    }

    int start;
    int end;
};

}  // namespace vu::tamble::containers::activities::karaokesong::utils
