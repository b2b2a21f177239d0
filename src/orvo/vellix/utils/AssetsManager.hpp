#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "orvo/vellix/utils/misc/AssetRequest.hpp"

namespace orvo::vellix::utils {

// Fetches the asset files below the installation folder's "assets/", one request at a time in request
// order. A global asset lies directly in its kind's folder, any other below the folder of the content movie
// that is shown when its request is served. Every path stays inside the installation folder: names and
// folders that would leave it are refused, logged and skipped like a file that fails to load. The
// installation folder is the platform's.
class AssetsManager {
public:
    AssetsManager() = delete;

    static constexpr const char* ASSETS = "assets/";
    static constexpr const char* SOUNDS = "sounds/";
    static constexpr const char* IMAGES = "images/";
    static constexpr const char* VIDEOS = "videos/";

    // Sounds and pictures answer on a later turn; a video path answers within this call when the loader
    // is free. A request made while another is served (also from inside its callback) waits its turn. A
    // failed or refused request is logged and its callback skipped; the queue goes on.
    static void assetRequest(misc::AssetRequest request);

    static bool isOccupied() { return _isOccupied; }
    static size_t waitingRequests() { return requestQueue.size(); }

    // Back to the start state (base folder unknown, nothing queued), for tests.
    static void reset();

private:
    static void serve(misc::AssetRequest request);
    // Starts one request; false when it was answered or refused at once.
    static bool start(const misc::AssetRequest& request);
    // A load finished (with a result, or failed without one): callback, then the next request.
    static void finish(std::optional<misc::AssetResult> result);
    static std::optional<std::string> filePath(const misc::AssetRequest& request, const char* kindFolder);
    static std::string movieFolderPath();
    static void loadPicture(uint64_t token, const std::string& path,
                            std::function<void(const std::string&)> failed);
    static void logFailure(const std::string& text);

    static inline std::string mainPath;
    static inline bool _hasMainPath = false;
    static inline misc::AssetCallback _callback;
    static inline bool _isOccupied = false;
    // Identifies the load in progress, so an answer that comes after a reset is ignored.
    static inline uint64_t _loading = 0;
    static inline std::deque<misc::AssetRequest> requestQueue;
};

}  // namespace orvo::vellix::utils
