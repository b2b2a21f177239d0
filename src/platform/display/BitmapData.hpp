#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.hpp"

namespace platform {

// Pixels in premultiplied ARGB32, one uint32 per pixel (0xAARRGGBB), rows top to bottom. This is the
// layout the renderer draws from directly.
class BitmapData : public Object {
public:
    BitmapData(int width, int height, uint32_t fillArgb = 0x00000000);  // throws ArgumentError for bad sizes
    // Throws the ArgumentError the constructor would for a size outside 1..8192 on either side; lets a
    // decoder refuse a picture from its header, before it pays for the pixels.
    static void checkSize(int64_t width, int64_t height);

    int width() const { return _width; }
    int height() const { return _height; }
    // 24-bit RGB of a pixel with its alpha taken out; positions outside read 0.
    uint32_t getPixel(int x, int y) const;
    // Straight (non-premultiplied) ARGB of a pixel; positions outside read 0.
    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t straightArgb);  // outside is ignored
    void fill(uint32_t straightArgb);

    uint32_t* data() { return _pixels.data(); }
    const uint32_t* data() const { return _pixels.data(); }
    // Bumped whenever the pixels change, so drawn copies know to refresh.
    uint64_t revision() const { return _revision; }
    void touch();

    static uint32_t premultiply(uint32_t straightArgb);
    static uint32_t unpremultiply(uint32_t premultipliedArgb);

private:
    int _width;
    int _height;
    std::vector<uint32_t> _pixels;
    uint64_t _revision = 1;
};

}  // namespace platform
