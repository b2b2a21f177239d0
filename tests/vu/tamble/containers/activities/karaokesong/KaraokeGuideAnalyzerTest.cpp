/*
 * Checks how a guide picture is cut into sung parts. The analyze helper paints a string into a
 * bitmap, one column per character, and hands it to KaraokeGuideAnalyzer together with the time
 * pairs; the tests then compare the point lists, the points counted per part and the part
 * durations that come back. The table of GuideCase rows covers where parts end, and the single
 * tests after it cover coordinates, surplus markers, extreme times and a bitmap without data.
 */
#include "vu/tamble/containers/activities/karaokesong/utils/KaraokeGuideAnalyzer.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/display/BitmapData.hpp"

namespace {

using vu::tamble::containers::activities::karaokesong::utils::KaraokeGuideAnalyzer;
using vu::tamble::containers::activities::karaokesong::utils::KaraokeGuideData;
using vu::tamble::containers::activities::karaokesong::utils::TimePairs;

// Columns as characters: '.' nothing drawn, 'b' blue path, 'r' red and 'g' green markers, 'B' a blue path
// point with a red pixel above it (what stands above the lowest drawn pixel is not read).
KaraokeGuideData analyze(const std::string& columns, const TimePairs& times, int height = 10) {
    auto data = std::make_shared<platform::BitmapData>(static_cast<int>(columns.size()), height);
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
        // Even columns are drawn at height - 3 and odd ones a pixel higher, so with height 10 the
        // points alternate between y 7 and y 6.
        const int y = height - 3 - x % 2;
        switch (columns[static_cast<size_t>(x)]) {
            case 'b':
                data->setPixel32(x, y, 0xFF0000C8);
                break;
            case 'r':
                data->setPixel32(x, y, 0xFFFF0000);
                break;
            case 'g':
                data->setPixel32(x, y, 0xFF00FF00);
                break;
            case 'B':
                data->setPixel32(x, y, 0xFF000001);
                // If this upper red pixel were read, the first B would already end a part, and
                // "BBr" would no longer give one part of three points.
                data->setPixel32(x, y - 2, 0xFFFF0000);
                break;
            default:
                break;
        }
    }
    platform::Bitmap picture(data);
    return KaraokeGuideAnalyzer::analyzeGuide(picture, times);
}

std::vector<size_t> sizes(const KaraokeGuideData& d) {
    std::vector<size_t> out;
    for (const auto& part : d.steps) out.push_back(part.size());
    return out;
}

struct GuideCase {
    const char* what;
    std::string columns;
    // One entry for each marker that ends a part, with the marker's own column counted: "bbr"
    // gives 3.
    std::vector<int> numStepsPerPart;
    std::vector<size_t> pointsPerList;  // every point list, the one after the last marker included
};

class GuideRuns : public ::testing::TestWithParam<GuideCase> {};

TEST_P(GuideRuns, MarkersEndPartsAndTheNextColumnNeverDoes) {
    const GuideCase& c = GetParam();
    // The lengths 400, 300, 100 and 500 all differ, so a duration taken from the wrong pair is
    // noticed.
    const TimePairs times = {{0, 400}, {500, 800}, {900, 1000}, {1000, 1500}};
    const KaraokeGuideData d = analyze(c.columns, times);
    EXPECT_EQ(d.numStepsPerPart, c.numStepsPerPart) << c.what;
    EXPECT_EQ(sizes(d), c.pointsPerList) << c.what;
    // The loop below indexes times by part, so a row that expects more than four parts has to stop
    // the test here.
    ASSERT_LE(c.numStepsPerPart.size(), times.size());
    for (size_t k = 0; k < d.partsDuration.size(); ++k)
        EXPECT_EQ(d.partsDuration[k], times[k][1] - times[k][0]) << c.what << ", part " << k;
}

INSTANTIATE_TEST_SUITE_P(
    KaraokeGuideAnalyzer, GuideRuns,
    ::testing::Values(
        GuideCase{"markers one column wide", "bbrbbbr", {3, 4}, {3, 4, 0}},
        GuideCase{"a marker two columns wide: the second column begins the next part",
                  "bbrrbbr",
                  {3, 4},
                  {3, 4, 0}},
        GuideCase{"three marker columns in a row: the third ends the new part", "brrr", {2, 2}, {2, 2, 0}},
        GuideCase{"green ends a part like red", "bgbg", {2, 2}, {2, 2, 0}},
        GuideCase{"an empty column keeps the split flag", "bbr..rbbr", {3, 4}, {3, 4, 0}},
        GuideCase{"empty columns are skipped", "b..b.r", {3}, {3, 0}},
        GuideCase{"points after the last marker form the last list", "brbbb", {2}, {2, 3}},
        GuideCase{"nothing drawn", "....", {}, {0}},
        GuideCase{"a marker in the first column ends a part of one point", "rbbr", {1, 3}, {1, 3, 0}},
        GuideCase{"the lowest drawn pixel is read, not what stands above it", "BBr", {3}, {3, 0}}));

TEST(KaraokeGuideAnalyzer, PathPointsAreTheLowestDrawnPixelOfEachColumn) {
    const KaraokeGuideData d = analyze("b.br", {{0, 100}}, 12);
    ASSERT_EQ(d.steps.size(), 2u);
    // With height 12 even columns sit at y 9 and odd ones at y 8. Column 1 is empty and leaves no
    // point, so x goes from 0 straight to 2.
    const std::vector<platform::Point> expected = {{0, 9}, {2, 9}, {3, 8}};
    EXPECT_EQ(d.steps[0], expected);
}

TEST(KaraokeGuideAnalyzer, MoreMarkersThanTimePairsGiveTheExtraPartsNoTime) {
    const KaraokeGuideData d = analyze("brbrbr", {{100, 300}});
    EXPECT_EQ(d.numStepsPerPart, (std::vector<int>{2, 2, 2}));
    // The one pair gives 300 - 100 = 200; the two parts without a pair stay in the list with 0
    // instead of being dropped.
    EXPECT_EQ(d.partsDuration, (std::vector<int64_t>{200, 0, 0}));
}

// Times anywhere in the int range give their true length.
TEST(KaraokeGuideAnalyzer, PartsDurationsOfTimesNearTheIntLimitsAreExact) {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const KaraokeGuideData d = analyze("brbrbr", {{lo, hi}, {hi, lo}, {-5, hi}});
    // The lengths need 64 bits: 2147483647 - (-2147483648) = 4294967295. A pair that runs
    // backwards keeps its negative length.
    EXPECT_EQ(d.partsDuration, (std::vector<int64_t>{4294967295LL, -4294967295LL, 2147483652LL}));
}

TEST(KaraokeGuideAnalyzer, AnEmptyPictureReadsNothing) {
    platform::Bitmap picture(nullptr);
    const KaraokeGuideData d = KaraokeGuideAnalyzer::analyzeGuide(picture, {{0, 10}});
    // One empty point list remains, the one that follows the last marker, so steps has an entry
    // even when no part was found.
    EXPECT_EQ(sizes(d), (std::vector<size_t>{0}));
    EXPECT_TRUE(d.numStepsPerPart.empty());
}

}  // namespace
