#pragma once

#include <vector>

#include "platform/display/Bitmap.hpp"
#include "vu/tamble/containers/activities/karaokesong/utils/KaraokeGuideData.hpp"

namespace vu::tamble::containers::activities::karaokesong::utils {

using TimePairs = std::vector<std::vector<int>>;

// Reads a guide picture column by column: the lowest drawn pixel of each column is a path point; a point
// in a colour with red or green ends the current part, unless the point before it ended one (so a marker
// may be two columns wide).
class KaraokeGuideAnalyzer {
public:
    static KaraokeGuideData analyzeGuide(const platform::Bitmap& picture, const TimePairs& times);
};

}  // namespace vu::tamble::containers::activities::karaokesong::utils
