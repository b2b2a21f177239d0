#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/BitmapData.hpp"

namespace platform {

// Decoded picture files, kept after nothing shows them any more, so a menu shown again decodes nothing.
// Bounded by the size of the pixels kept: past the limit the pictures used longest ago go first. A file
// that changed on disk (its time or size) is read again.
class PictureCache {
public:
    static constexpr size_t DEFAULT_LIMIT_BYTES = size_t{24} << 20;

    // The file's picture, shared with every other user: it must not be drawn into. Throws like
    // PngFile::read.
    static std::shared_ptr<const BitmapData> shared(const std::string& path);
    // A copy of its own, for a bitmap that may be drawn into.
    static std::shared_ptr<BitmapData> copy(const std::string& path);

    static void setLimitBytes(size_t bytes);  // drops what no longer fits
    static size_t bytes();                    // the pixels kept now
    static size_t decodes();                  // files decoded so far, for tests and benchmarks
    static void clear();
};

}  // namespace platform
