#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Error.hpp"
#include "platform/host/Letterbox.hpp"

using namespace platform;

namespace {

TEST(Letterbox, FitsTheStageCentredAndMapsBothWays) {
    struct Case {
        double windowW, windowH;
        double scale, offsetX, offsetY;
    } cases[] = {
        {1024, 768, 1, 0, 0},         // exact
        {2048, 768, 1, 512, 0},       // wide: bars left and right
        {800, 800, 0.78125, 0, 100},  // square: bars above and below
        {2048, 1536, 2, 0, 0},        // twice the size
    };
    for (const auto& c : cases) {
        Letterbox box(c.windowW, c.windowH, 1024, 768);
        EXPECT_DOUBLE_EQ(box.scale(), c.scale) << c.windowW << "x" << c.windowH;
        Rect v = box.viewport();
        EXPECT_DOUBLE_EQ(v.x, c.offsetX);
        EXPECT_DOUBLE_EQ(v.y, c.offsetY);
        // The viewport's corners are the stage's corners.
        Point topLeft = box.toStage({v.x, v.y}), bottomRight = box.toStage({v.right(), v.bottom()});
        EXPECT_NEAR(topLeft.x, 0, 1e-9);
        EXPECT_NEAR(topLeft.y, 0, 1e-9);
        EXPECT_NEAR(bottomRight.x, 1024, 1e-9);
        EXPECT_NEAR(bottomRight.y, 768, 1e-9);
        Point p{321.5, 654.25};
        Point back = box.toStage(box.toWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    // A point in a margin lands outside the stage, so it hits nothing there.
    Point margin = Letterbox(2048, 768, 1024, 768).toStage({100, 300});
    EXPECT_LT(margin.x, 0);
}

TEST(Letterbox, AWindowWithNoSizeStillMapsToFiniteNumbers) {
    Letterbox box(0, 0, 1024, 768);
    Point p = box.toStage({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_GT(box.scale(), 0);
    EXPECT_THROW(Letterbox(100, 100, 0, 768), ArgumentError);
    EXPECT_THROW(Letterbox(NAN, 100, 1024, 768), ArgumentError);
}

}  // namespace
