#include "vu/tamble/containers/activities/story/StoryController.hpp"

#include <gtest/gtest.h>

namespace {

using vu::tamble::containers::activities::story::StoryController;

// Where the story ends for a panel: by width when the panel is wider than the bounds in proportion, by
// height otherwise, an exact match of proportions included. The panel's position is its centre.
TEST(StoryControllerZoom, FillsTheBoundsByWidthOrByHeight) {
    const platform::Rect b = platform::Rect::of(40, 100, 800, 400);  // 2 : 1
    struct Case {
        const char* what;
        double px, py, pw, ph;
        double x, y, scale;
    };
    const Case cases[] = {
        // 3 : 1, by width: s = 800 / 300; left edge on b.x, centre on the middle row.
        {"wide", 150, 50, 300, 100, 40 - (150 - 150) * (8.0 / 3), 100 + 200 - 50 * (8.0 / 3), 8.0 / 3},
        // 1 : 1, by height: s = 400 / 200; top edge on b.y, centre on the middle column.
        {"tall", 500, 300, 200, 200, 40 + 400 - 500 * 2.0, 100 - (300 - 100) * 2.0, 2},
        // 2 : 1 exactly, by height: s = 400 / 100.
        {"same proportion", 100, 50, 200, 100, 40 + 400 - 100 * 4.0, 100 - (50 - 50) * 4.0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto z = StoryController::zoomFor(b, c.px, c.py, c.pw, c.ph);
        EXPECT_DOUBLE_EQ(z.scale, c.scale);
        EXPECT_DOUBLE_EQ(z.x, c.x);
        EXPECT_DOUBLE_EQ(z.y, c.y);
    }
}

}  // namespace
