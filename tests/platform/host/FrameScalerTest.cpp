#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/host/FrameScaler.hpp"

using namespace platform;

namespace {

using PixelRect = FrameScaler::PixelRect;

struct Image {
    int width, height;
    std::vector<uint32_t> pixels;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    FrameScaler::Frame frame() const {
        return {pixels.data(), width, height, static_cast<size_t>(width) * 4};
    }
    FrameScaler::Target target() { return {pixels.data(), width, height, static_cast<size_t>(width) * 4}; }
};

// A small stage with a different colour in every pixel, so a misplaced read shows.
Image stagePicture(int w, int h, uint32_t seed) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = 0xFF000000u | ((x * 37 + seed) & 0xFF) << 16 | ((y * 53 + seed) & 0xFF) << 8 |
                           ((x * y + seed) & 0xFF);
    return img;
}

TEST(FrameScaler, AtOneToOneTheViewportIsTheStageCopied) {
    Image stage = stagePicture(64, 48, 1);
    Image window(80, 60, 0xFF123456);
    PixelRect viewport{8, 6, 64, 48};
    FrameScaler::draw(stage.frame(), window.target(), viewport, {0, 0, 80, 60});
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            bool inside = x >= 8 && x < 72 && y >= 6 && y < 54;
            ASSERT_EQ(window.at(x, y), inside ? stage.at(x - 8, y - 6) : 0xFF123456u) << x << "," << y;
        }
}

// Only the window pixels that depend on a changed part are drawn again; they must come out exactly as in a
// whole frame, at every scale the window can have, or seams would show around each change.
TEST(FrameScaler, APartDrawnAloneMatchesTheWholeFrameAtEveryScale) {
    const PixelRect viewports[] = {
        {0, 0, 64, 48},    // 1:1
        {10, 0, 128, 96},  // twice, with a margin
        {0, 5, 90, 67},    // an odd enlargement
        {3, 2, 50, 37},    // smaller than the stage
    };
    const PixelRect changes[] = {{0, 0, 1, 1}, {20, 10, 7, 5}, {63, 47, 1, 1}, {0, 30, 64, 3}};
    for (const PixelRect& v : viewports) {
        for (const PixelRect& c : changes) {
            SCOPED_TRACE(testing::Message() << "viewport " << v.width << "x" << v.height << " change " << c.x
                                            << "," << c.y << " " << c.width << "x" << c.height);
            Image before = stagePicture(64, 48, 1), after = before;
            for (int y = c.y; y < c.y + c.height; ++y)
                for (int x = c.x; x < c.x + c.width; ++x) after.at(x, y) = 0xFFFFFFFFu ^ before.at(x, y);
            Image partial(v.x + v.width + 4, v.y + v.height + 4), whole = partial;
            FrameScaler::draw(before.frame(), partial.target(), v, v);
            PixelRect area = FrameScaler::windowArea(c, v, 64, 48);
            FrameScaler::draw(after.frame(), partial.target(), v, area);
            FrameScaler::draw(after.frame(), whole.target(), v, v);
            ASSERT_EQ(partial.pixels, whole.pixels);
            // And the part is small: not the whole viewport.
            EXPECT_LT(area.width * area.height, v.width * v.height / 2 + 2 * v.width + 2 * v.height);
        }
    }
}

TEST(FrameScaler, EnlargingBlendsNeighboursAndKeepsTheEdgesTheirOwnColour) {
    Image stage(2, 1);
    stage.at(0, 0) = 0xFF000000;
    stage.at(1, 0) = 0xFFFFFFFF;
    Image window(8, 2);
    FrameScaler::draw(stage.frame(), window.target(), {0, 0, 8, 2}, {0, 0, 8, 2});
    // Edges clamp to their own pixel (no dark or light rim), the middle climbs evenly from black to white.
    EXPECT_EQ(window.at(0, 0), 0xFF000000u);
    EXPECT_EQ(window.at(1, 1), 0xFF000000u);
    EXPECT_EQ(window.at(7, 0), 0xFFFFFFFFu);
    uint32_t previous = 0;
    for (int x = 0; x < 8; ++x) {
        uint32_t blue = window.at(x, 0) & 0xFF;
        EXPECT_GE(blue, previous) << x;
        EXPECT_EQ(window.at(x, 0) & 0xFF, (window.at(x, 0) >> 16) & 0xFF) << x;  // grey stays grey
        previous = blue;
    }
    EXPECT_NEAR(static_cast<int>(window.at(3, 0) & 0xFF) + static_cast<int>(window.at(4, 0) & 0xFF), 255, 2);
}

}  // namespace
