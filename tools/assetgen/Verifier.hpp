#pragma once

#include "assetgen/Catalog.hpp"

#include <filesystem>

namespace assetgen {

// Reads each written file back and throws when it is not what was meant.
class Verifier {
public:
    // Decodes, lasts `seconds` (within `tolerance`), and, when `mustSound`, is not silent. Never clips.
    static void audio(const std::filesystem::path& file, double seconds, double tolerance, bool mustSound);
    // A size x size PNG with something drawn and clear corners.
    static void picture(const std::filesystem::path& file, int size);
    static void video(const std::filesystem::path& file, const IntroSpec& spec, int frames);

    static constexpr double kSilentDb = -45.0;
};

}  // namespace assetgen
