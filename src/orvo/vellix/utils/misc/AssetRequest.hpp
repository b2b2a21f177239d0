#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "orvo/enum/types/AssetType.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/media/Sound.hpp"

namespace orvo::vellix::utils::misc {

// What a request hands back: the decoded sound, the picture as a bitmap, or the path of a video file.
using AssetResult =
    std::variant<std::shared_ptr<const platform::Sound>, std::shared_ptr<platform::Bitmap>, std::string>;
using AssetCallback = std::function<void(const AssetResult&)>;

// One request to the asset loader.
struct AssetRequest {
    AssetRequest(std::string name, std::shared_ptr<enum_::types::AssetType> type, AssetCallback callback,
                 bool isGlobal = false);

    // The file name (a background sound's reload asks by its sound ID).
    std::string name;
    std::shared_ptr<enum_::types::AssetType> type;
    AssetCallback callback;
    // The file lies in its kind's common folder rather than below the shown movie's folder.
    bool isGlobal;
    // Told, after the failure was logged, when the request gets no answer (a refused path, a file that
    // cannot be read); optional.
    std::function<void()> failed;
};

}  // namespace orvo::vellix::utils::misc
