/*
 * Works backwards from each wanted window pixel to the stage pixels it shows and writes their
 * blend into the window's buffer. The window rectangle that windowArea finds for a stage change
 * can be handed to draw, which clips it again before touching memory. Both compare the viewport's
 * size with the stage's first, so an unscaled stage needs neither widening nor filtering. No state
 * is kept between calls.
 */
#include "platform/host/FrameScaler.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Where a window pixel samples the stage along one axis: two stage pixels and the second's weight /256.
struct Tap {
    int first, second;
    uint32_t weight;
};

// Pixel centres are matched by the two halves. With 100 stage pixels over a viewport of 200
// starting at 0, window pixel 1 gives u = 1.5 * 100 / 200 - 0.5 = 0.25, so it blends stage pixels
// 0 and 1 with weight 64.
Tap tapFor(int windowPixel, int viewportStart, int viewportSize, int stageSize) {
    double u = (windowPixel - viewportStart + 0.5) * stageSize / viewportSize - 0.5;
    double f = std::floor(u);
    int i = static_cast<int>(f);
    auto w = static_cast<uint32_t>(std::lround((u - f) * 256));
    // A fraction just under 1 rounds to 256; it becomes the next pixel with weight 0, which keeps
    // weights in 0 to 255.
    if (w == 256) ++i, w = 0;
    // In the example above pixel 0 gives u = -0.25 and i = -1. Clamping here and below keeps both
    // indexes inside the stage, so draw can read them unchecked.
    if (i < 0) return {0, 0, 0};
    if (i >= stageSize - 1) return {stageSize - 1, stageSize - 1, 0};
    return {i, i + 1, w};
}

// Blends two 0xAARRGGBB words, two channels at a time.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t w) {
    if (w == 0) return a;
    uint32_t iw = 256 - w;
    // Each channel has 16 bits to work in and its weighted sum is at most 255 * 256 = 65280, so
    // nothing carries into its neighbour.
    uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    // Alpha and green were moved down 8 bits before multiplying, so their results already stand in
    // the right bytes and need no shift back.
    uint32_t ag = (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

const uint32_t* row(const FrameScaler::Frame& f, int y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(f.pixels) + f.strideBytes * y);
}

uint32_t* row(const FrameScaler::Target& t, int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(t.pixels) + t.strideBytes * y);
}

}  // namespace

FrameScaler::PixelRect FrameScaler::intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

FrameScaler::PixelRect FrameScaler::windowArea(const PixelRect& changed, const PixelRect& viewport,
                                               int stageWidth, int stageHeight) {
    if (changed.empty() || viewport.empty() || stageWidth <= 0 || stageHeight <= 0) return {};
    if (viewport.width == stageWidth && viewport.height == stageHeight)
        return intersect({changed.x + viewport.x, changed.y + viewport.y, changed.width, changed.height},
                         viewport);
    // A window pixel reads stage pixels up to one away from its centre's place: widen by one each side.
    double sx = static_cast<double>(viewport.width) / stageWidth;
    double sy = static_cast<double>(viewport.height) / stageHeight;
    // Rounding outwards plus one more pixel gives a margin. At scale 2 with the viewport at 0, a
    // change at x 10 of width 1 gives 17 up to 25, which covers pixels 19 to 22 that really read
    // it.
    int x0 = viewport.x + static_cast<int>(std::floor((changed.x - 1) * sx)) - 1;
    int y0 = viewport.y + static_cast<int>(std::floor((changed.y - 1) * sy)) - 1;
    int x1 = viewport.x + static_cast<int>(std::ceil((changed.x + changed.width + 1) * sx)) + 1;
    int y1 = viewport.y + static_cast<int>(std::ceil((changed.y + changed.height + 1) * sy)) + 1;
    return intersect({x0, y0, x1 - x0, y1 - y0}, viewport);
}

void FrameScaler::draw(const Frame& frame, const Target& target, const PixelRect& viewport,
                       const PixelRect& wanted) {
    // Clipping to the viewport bounds the reads from the frame, and clipping to the target bounds
    // the writes.
    PixelRect area = intersect(intersect(wanted, viewport), {0, 0, target.width, target.height});
    if (area.empty() || frame.width <= 0 || frame.height <= 0) return;
    if (viewport.width == frame.width && viewport.height == frame.height) {
        for (int y = area.y; y < area.y + area.height; ++y)
            std::memcpy(row(target, y) + area.x, row(frame, y - viewport.y) + (area.x - viewport.x),
                        static_cast<size_t>(area.width) * 4);
        return;
    }
    // The column taps are the same for every row, so they are worked out once per call.
    std::vector<Tap> columns(static_cast<size_t>(area.width));
    for (int i = 0; i < area.width; ++i)
        columns[static_cast<size_t>(i)] = tapFor(area.x + i, viewport.x, viewport.width, frame.width);
    for (int y = area.y; y < area.y + area.height; ++y) {
        Tap t = tapFor(y, viewport.y, viewport.height, frame.height);
        const uint32_t* top = row(frame, t.first);
        const uint32_t* bottom = row(frame, t.second);
        uint32_t* out = row(target, y) + area.x;
        for (const Tap& c : columns) {
            uint32_t upper = lerp(top[c.first], top[c.second], c.weight);
            uint32_t lower = lerp(bottom[c.first], bottom[c.second], c.weight);
            *out++ = lerp(upper, lower, t.weight);
        }
    }
}

}  // namespace platform
