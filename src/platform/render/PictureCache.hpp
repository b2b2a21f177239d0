#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/BitmapData.hpp"

namespace platform {

// Decoded picture files, kept after nothing shows them any more, so a menu shown again decodes nothing.
// Bounded by the pixels kept for nobody else: a picture still shown costs nothing more to keep, so only
// those let go count, and past the limit the ones used longest ago go first. A file that changed on disk
// (its time or size) is read again.
class PictureCache {
public:
    static constexpr size_t DEFAULT_LIMIT_BYTES = size_t{1} << 20;

    // The file's picture, shared with every other user: it must not be drawn into. Throws like
    // PngFile::read.
    static std::shared_ptr<const BitmapData> shared(const std::string& path);
    // A copy of its own, for a bitmap that may be drawn into.
    static std::shared_ptr<BitmapData> copy(const std::string& path);

    static void setLimitBytes(size_t bytes);  // drops what no longer fits
    // Drops what no longer fits now that a page let go of its pictures.
    static void trim();
    static size_t bytes();      // the pixels kept now, shown or not
    static size_t idleBytes();  // of those, the pixels kept for nobody else
    static size_t decodes();    // files decoded so far, for tests and benchmarks
    static void clear();
};

}  // namespace platform
