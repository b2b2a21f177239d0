#pragma once

#include <memory>

#include "orvo/enum/Enum.hpp"

namespace orvo::enum_::types {

// What an asset request asks for: a sound file, a picture, or only the path of a video file.
class AssetType final : public Enum {
public:
    static const std::shared_ptr<AssetType> SOUND;
    static const std::shared_ptr<AssetType> IMAGE;
    static const std::shared_ptr<AssetType> SVIDEO;

    // Only the members above are ever made; any later construction throws.
    explicit AssetType(int value);

private:
    static bool instantiationBlocker;
    static const bool sealed;
};

}  // namespace orvo::enum_::types
