#pragma once

#include "assetgen/Catalog.hpp"
#include "assetgen/Plan.hpp"

#include <filesystem>

namespace assetgen {

// Makes one product into a file and checks it.
class Producer {
public:
    static void make(const Product& product, const Catalog& catalog, const std::filesystem::path& file);

    static constexpr int kSpeechBitrate = 96000;
    static constexpr int kTuneBitrate = 128000;
    // Decoded length may differ from the rendered one by less than this.
    static constexpr double kLengthTolerance = 0.03;
};

}  // namespace assetgen
