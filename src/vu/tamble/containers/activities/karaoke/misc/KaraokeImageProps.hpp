#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "vu/tamble/containers/activities/karaoke/misc/KaraokeItemProps.hpp"

namespace vu::tamble::containers::activities::karaoke::misc {

// A picture grown while the item is active. Content counts pictures from 1; the record keeps the 0-based
// position in the controller's picture list. A number of 0 or below names no picture, the lowest one too
// (it stays the lowest index instead of overflowing).
class KaraokeImageProps : public KaraokeItemProps {
public:
    KaraokeImageProps(int startTime, int endTime, int pictureNumber)
        : KaraokeItemProps(startTime, endTime),
          imageIndex(static_cast<int>(
              std::max<int64_t>(int64_t{pictureNumber} - 1, std::numeric_limits<int>::min()))) {}

    int imageIndex;
};

}  // namespace vu::tamble::containers::activities::karaoke::misc
