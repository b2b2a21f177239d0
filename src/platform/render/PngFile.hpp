#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BitmapData.hpp"

namespace platform {

// PNG files to and from premultiplied ARGB32 bitmaps.
class PngFile {
public:
    // Throws IOError when the file is missing or unreadable, ArgumentError when it is not a PNG picture.
    static std::shared_ptr<BitmapData> read(const std::string& path);
    // Throws IOError when the file cannot be written.
    static void write(const std::string& path, const uint32_t* pixels, int width, int height);
};

}  // namespace platform
