/*
 * Stores a picture with its colours already multiplied by alpha and converts at the edges: the
 * constructor, fill and setPixel32 premultiply, while getPixel32 divides the alpha back out. fill
 * and setPixel32 raise the revision and the process-wide change count themselves. Code that writes
 * through data() bypasses both and has to call touch() afterwards.
 */
#include "platform/display/BitmapData.hpp"

#include <algorithm>
#include <string>

#include "platform/core/Error.hpp"
#include "platform/display/DisplayChanges.hpp"

namespace platform {

namespace {
constexpr int kMaxSide = 8192;
}

void BitmapData::checkSize(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        throw ArgumentError("bitmap size " + std::to_string(width) + "x" + std::to_string(height) +
                            " is outside 1.." + std::to_string(kMaxSide));
}

BitmapData::BitmapData(int width, int height, uint32_t fillArgb) : _width(width), _height(height) {
    // Runs before the pixel vector is sized, so a negative side never reaches the size_t casts
    // below.
    checkSize(width, height);
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), premultiply(fillArgb));
}

void BitmapData::touch() {
    ++_revision;
    DisplayChanges::note();
}

// Rounds to nearest: for 0x80FF0000, a is 128 and red becomes (255 * 128 + 127) / 255 = 128,
// giving 0x80800000.
uint32_t BitmapData::premultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255) return c;
    auto ch = [a](uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (ch((c >> 16) & 0xFF) << 16) | (ch((c >> 8) & 0xFF) << 8) | ch(c & 0xFF);
}

uint32_t BitmapData::unpremultiply(uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return 0;
    // The cap matters for pixels written through data() with a channel above alpha: 200 at a = 128
    // would give 398.
    auto ch = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (ch((c >> 16) & 0xFF) << 16) | (ch((c >> 8) & 0xFF) << 8) | ch(c & 0xFF);
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return unpremultiply(
        _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)]);
}

uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & 0xFFFFFF;
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] =
        premultiply(argb);
    ++_revision;
    DisplayChanges::note();
}

void BitmapData::fill(uint32_t argb) {
    _pixels.assign(_pixels.size(), premultiply(argb));
    ++_revision;
    DisplayChanges::note();
}

}  // namespace platform
