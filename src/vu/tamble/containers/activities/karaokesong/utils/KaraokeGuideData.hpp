#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Geometry.hpp"

namespace vu::tamble::containers::activities::karaokesong::utils {

// The dot's path of one sung line, read out of its guide picture.
struct KaraokeGuideData {
    // One point list per part, in part order, then the points after the last marker.
    std::vector<std::vector<platform::Point>> steps;
    // Points of each part that a marker ended, the marker included.
    std::vector<int> numStepsPerPart;
    // Length in ms of each such part; 64 bits, since its two times may lie anywhere in the int range.
    std::vector<int64_t> partsDuration;
};

}  // namespace vu::tamble::containers::activities::karaokesong::utils
