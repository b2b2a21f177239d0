#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Puts the stage's frame, or a changed part of it, into a window's 32-bit pixels (0xAARRGGBB or
// 0x00RRGGBB words), the stage standing at an integer viewport. At 1:1 rows are copied. Otherwise each
// window pixel is filtered bilinearly from the four nearest stage pixels, pixel centres aligned and edges
// clamped, as a graphics card's linear filter shows a stretched texture. A window pixel's value depends on
// its place alone, so a part drawn by itself matches the same part of a whole frame: no seams.
class FrameScaler {
public:
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
        bool operator==(const PixelRect&) const = default;
    };
    struct Frame {
        const uint32_t* pixels;
        int width, height;
        size_t strideBytes;
    };
    struct Target {
        uint32_t* pixels;
        int width, height;
        size_t strideBytes;
    };

    // The window pixels that depend on stage pixels of `changed`, filter reach included, inside the viewport.
    static PixelRect windowArea(const PixelRect& changed, const PixelRect& viewport, int stageWidth,
                                int stageHeight);
    // Writes the window pixels of `area` (clipped to the viewport and the target) from the frame.
    static void draw(const Frame& frame, const Target& target, const PixelRect& viewport,
                     const PixelRect& area);
    static PixelRect intersect(const PixelRect& a, const PixelRect& b);
};

}  // namespace platform
