#pragma once

#include "assetgen/Pcm.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace assetgen {

// Encodes through the FFmpeg libraries: mp3 (libmp3lame, with the gapless header so decoders drop
// the encoder's delay and padding) and mp4 (H.264 video, AAC sound).
class MediaWriter {
public:
    static void writeMp3(const std::filesystem::path& file, const Pcm& pcm, int bitrate);

    // draw(frameIndex, bgra, stride) fills one frame of premultiplied BGRA (cairo's ARGB32).
    using FrameSource = std::function<void(int, std::uint8_t*, int)>;
    static void writeMp4(const std::filesystem::path& file, int width, int height, int fps, int frames,
                         const FrameSource& draw, const Pcm& sound);
};

}  // namespace assetgen
