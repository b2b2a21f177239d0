#pragma once

#include "assetgen/Pcm.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

struct VideoInfo {
    int width = 0;
    int height = 0;
    int frames = 0;
    double seconds = 0.0;
    // RGB24 of the frames asked for, in the order asked.
    std::vector<std::vector<std::uint8_t>> pictures;
};

// Reads generated files back through the FFmpeg libraries, as the course will.
class MediaProbe {
public:
    // The first sound stream, mixed to mono at the course's rate; throws when it does not decode.
    static Pcm decodeAudio(const std::filesystem::path& file);
    static VideoInfo decodeVideo(const std::filesystem::path& file, const std::vector<int>& keepFrames);
};

}  // namespace assetgen
