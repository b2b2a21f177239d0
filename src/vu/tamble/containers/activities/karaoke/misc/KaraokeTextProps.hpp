#pragma once

#include <string>

#include "vu/tamble/containers/activities/karaoke/misc/KaraokeItemProps.hpp"

namespace vu::tamble::containers::activities::karaoke::misc {

// A piece of the page text lit while the item is active: the `occurence`-th appearance of `string`. The
// character range [startIndex, endIndex) is worked out by the text controller.
class KaraokeTextProps : public KaraokeItemProps {
public:
    KaraokeTextProps(int startTime, int endTime, std::string string, int occurence = 1)
        : KaraokeItemProps(startTime, endTime), string(std::move(string)), occurence(occurence) {}

    std::string string;
    int occurence;
    int startIndex = -1;
    int endIndex = -1;
};

}  // namespace vu::tamble::containers::activities::karaoke::misc
