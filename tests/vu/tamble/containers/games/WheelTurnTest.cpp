// The wheel's turning rule, which the course shows only at whatever frames a child happens to see.

#include <gtest/gtest.h>

#include <cmath>

#include "vu/tamble/containers/games/wheelgame/Wheel.hpp"

namespace {

using vu::tamble::containers::games::wheelgame::Wheel;

TEST(WheelTurn, LabelsStandAtWholeMillisecondsTimesTheSpeedPlusTheirSpacing) {
    const double frameMS = 1000.0 / 24;
    const struct {
        int counter;
        double speed;
        size_t label;
        double angle;  // radians
    } cases[] = {
        {0, Wheel::SLOW, 0, 0},
        {1, Wheel::SLOW, 0, 41 * 0.0003},  // 41.67 ms cut to 41
        {3, Wheel::SLOW, 0, 125 * 0.0003},
        {4, Wheel::SLOW, 0, 166 * 0.0003},
        {0, Wheel::SLOW, 1, 0.52},  // twelve labels: 6.24 / 12 apart
        {0, Wheel::SLOW, 11, 11 * 0.52},
        {24, Wheel::SLOW, 3, 1000 * 0.0003 + 3 * 0.52},
        // A faster wheel puts every label where the new speed gives for the whole time turned so far.
        {24, Wheel::FAST, 3, 1000 * 0.0005 + 3 * 0.52},
    };
    for (const auto& c : cases) {
        const auto at = Wheel::labelPosition(c.counter, frameMS, c.speed, c.label, 12);
        EXPECT_NEAR(at.x, std::cos(c.angle) * 370, 1e-9) << c.counter << " frames, label " << c.label;
        EXPECT_NEAR(at.y, std::sin(c.angle) * 370, 1e-9) << c.counter << " frames, label " << c.label;
    }
    // The last gap is wider than the others: 2π - 11 × 0.52 against 0.52.
    const auto last = Wheel::labelPosition(0, frameMS, Wheel::SLOW, 11, 12);
    const auto first = Wheel::labelPosition(0, frameMS, Wheel::SLOW, 0, 12);
    const double gap = std::fmod(2 * M_PI + std::atan2(first.y, first.x) - std::atan2(last.y, last.x), 2 * M_PI);
    EXPECT_NEAR(gap, 2 * M_PI - 11 * 0.52, 1e-9);
    EXPECT_GT(gap, 0.52);
}

}  // namespace
