#pragma once

#include "vu/tamble/containers/activities/karaoke/misc/KaraokeItemProps.hpp"

namespace vu::tamble::containers::activities::karaoke::misc {

// A picture grown while the item is active. Content counts pictures from 1; the record keeps the 0-based
// position in the controller's picture list.
class KaraokeImageProps : public KaraokeItemProps {
public:
    KaraokeImageProps(int startTime, int endTime, int pictureNumber)
        : KaraokeItemProps(startTime, endTime), imageIndex(pictureNumber - 1) {}

    int imageIndex;
};

}  // namespace vu::tamble::containers::activities::karaoke::misc
