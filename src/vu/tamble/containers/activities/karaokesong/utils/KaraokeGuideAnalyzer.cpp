/*
 * Extracts a sung line's path from its guide picture in one pass from left to right. Points
 * collect in the last list of `steps`; a marker closes that list, notes its size and duration, and
 * opens the next.
 */
#include "vu/tamble/containers/activities/karaokesong/utils/KaraokeGuideAnalyzer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.hpp"

namespace vu::tamble::containers::activities::karaokesong::utils {

namespace {

// NaN, infinite and negative sizes become 0, and large ones are capped before the cast, which is
// undefined for a double outside the int range.
int wholePixels(double v) {
    return std::isfinite(v) && v > 0 ? static_cast<int>(std::min(v, 1e6)) : 0;
}

}  // namespace

KaraokeGuideData KaraokeGuideAnalyzer::analyzeGuide(const platform::Bitmap& picture, const TimePairs& times) {
    KaraokeGuideData data;
    data.steps.emplace_back();
    const auto& pixels = picture.bitmapData();
    const int width = wholePixels(picture.width()), height = wholePixels(picture.height());
    bool split = false;
    for (int x = 0; x < width && pixels; ++x) {
        for (int y = height; y >= 0; --y) {
            const uint32_t colour = pixels->getPixel(x, y);
            // Pure black reads as 0 too, so it counts as not drawn.
            if (colour == 0) continue;
            data.steps.back().push_back({static_cast<double>(x), static_cast<double>(y)});
            // Values above 0xFF have red or green in them. With marker columns at x = 40 and 41,
            // the first ends the part and the second becomes the next part's first point; a third
            // at 42 would end that part as well.
            if (colour > 0xFF && !split) {
                const size_t part = data.numStepsPerPart.size();
                data.numStepsPerPart.push_back(static_cast<int>(data.steps.back().size()));
                // A marker without its pair gets no time: its part is never entered.
                const bool paired = part < times.size() && times[part].size() >= 2;
                data.partsDuration.push_back(paired ? int64_t{times[part][1]} - times[part][0] : 0);
                data.steps.emplace_back();
                split = true;
            } else {
                split = false;
            }
            break;
        }
    }
    return data;
}

}  // namespace vu::tamble::containers::activities::karaokesong::utils
