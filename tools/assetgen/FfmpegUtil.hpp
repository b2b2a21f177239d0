#pragma once

#include <string>

#include "platform/media/FfmpegHandles.hpp"

namespace assetgen {

// The generator uses the platform's FFmpeg handles (platform::ffmpeg) and these two helpers on top.
class FfmpegUtil {
public:
    // Keeps FFmpeg's own notices (timestamp fix-ups and the like) out of the build log; errors still show.
    static void quiet();
    // Throws "<what>: <FFmpeg's reason>" when code is negative.
    static int check(int code, const std::string& what);
};

}  // namespace assetgen
