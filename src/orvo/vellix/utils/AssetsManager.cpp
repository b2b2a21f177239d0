/*
 * Turns asset requests into file paths and loads them strictly one after another. A request is
 * either queued or given to serve, which loops over start until a load is really under way. That
 * load's answer arrives later in finish, which runs the callback and hands the next queued request
 * to serve. The occupied flag stays set while callbacks run, so requests made inside them join the
 * queue. A load number ties each answer to its load, and answers with an old number are dropped.
 */
#include "orvo/vellix/utils/AssetsManager.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "orvo/utils/Logger.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/media/SoundLoader.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/render/PictureCache.hpp"

namespace orvo::vellix::utils {

using enum_::types::AssetType;
using misc::AssetCallback;
using misc::AssetRequest;
using misc::AssetResult;

namespace {

std::string textSetting(const char* name) {
    platform::Value value = AppPropsManager::getProp(name);
    return value.isText() ? value.asText() : std::string();
}

// Empty parts are kept: "a//b" gives "a", "" and "b", and an empty text gives one empty part, so
// the result has at least one element.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

void AssetsManager::assetRequest(AssetRequest request) {
    // The base folder is worked out at the first request and kept until reset. A root of "app:"
    // loses its prefix and gives "assets/". If reading the setting throws, the flag stays false
    // and the next request tries again.
    if (!_hasMainPath) {
        std::string root = textSetting(consts::CommonProps::PATH_TO_ROOT);
        if (size_t at = root.find("app:"); at != std::string::npos) root.erase(at, 4);
        mainPath = root + ASSETS;
        _hasMainPath = true;
        requestQueue.clear();
    }
    if (_isOccupied) {
        requestQueue.push_back(std::move(request));
        return;
    }
    serve(std::move(request));
}

// Serves requests until one is loading or none is left. A callback that throws does not hold up the queue:
// the error reaches the caller once the queue has moved on.
void AssetsManager::serve(AssetRequest request) {
    std::exception_ptr error;
    AssetRequest current = std::move(request);
    for (;;) {
        _isOccupied = true;
        // Kept outside the request, because finish runs after this function has returned and needs
        // it then.
        _callback = current.callback;
        bool loading = false;
        try {
            loading = start(current);
        } catch (...) {
            // Only the first error is kept; later ones in the same run are dropped in its favour.
            if (!error) error = std::current_exception();
        }
        // Leaves with the occupied flag still set; finish clears it when the load has answered.
        if (loading) break;
        _isOccupied = false;
        _callback = nullptr;
        if (requestQueue.empty()) break;
        current = std::move(requestQueue.front());
        requestQueue.pop_front();
    }
    if (error) std::rethrow_exception(error);
}

bool AssetsManager::start(const AssetRequest& request) {
    const char* folder = request.type == AssetType::SOUND    ? SOUNDS
                         : request.type == AssetType::IMAGE  ? IMAGES
                         : request.type == AssetType::SVIDEO ? VIDEOS
                                                             : nullptr;
    if (!folder) {
        logFailure("Asset request without a kind: \"" + request.name + "\"");
        return false;
    }
    // Copies the failure callback, since the loader may answer long after the request itself is
    // gone.
    auto unanswered = [notify = request.failed] {
        if (notify) notify();
    };
    std::optional<std::string> path;
    try {
        path = filePath(request, folder);
    } catch (const std::exception& e) {
        logFailure("Asset path of \"" + request.name + "\" not found: " + e.what());
        unanswered();
        return false;
    }
    // filePath has already logged the reason, so only the requester is left to be told.
    if (!path) {
        unanswered();
        return false;
    }

    // A video is not loaded here: its path is the whole answer. Returning false lets serve go
    // straight on to the next request.
    if (request.type == AssetType::SVIDEO) {
        AssetCallback callback = std::move(_callback);
        if (callback) callback(AssetResult(*path));
        return false;
    }

    // If load 7 is running and a reset raises the number to 8, the late answer still carries 7 and
    // is ignored.
    uint64_t token = ++_loading;
    auto failed = [token, file = *path, unanswered](const std::string& reason) {
        if (token != _loading || !_isOccupied) return;
        logFailure("Asset not loaded: " + file + ": " + reason);
        unanswered();
        // Finishing without a result skips the success callback but still moves the queue on.
        finish(std::nullopt);
    };
    try {
        if (request.type == AssetType::SOUND) {
            platform::MediaServices::current().soundLoader().load(
                *path,
                [token](std::shared_ptr<const platform::Sound> sound) {
                    if (token == _loading && _isOccupied) finish(AssetResult(std::move(sound)));
                },
                failed);
        } else {
            loadPicture(token, *path, failed);
        }
    } catch (const std::exception& e) {
        ++_loading;  // whatever the loader still answers is stale now
        logFailure("Asset not loaded: " + *path + ": " + e.what());
        unanswered();
        return false;
    }
    return true;
}

void AssetsManager::finish(std::optional<AssetResult> result) {
    // Raising the number first makes a second answer to the same load stale.
    ++_loading;
    AssetCallback callback = std::move(_callback);
    _callback = nullptr;
    std::exception_ptr error;
    if (result && callback) {
        try {
            callback(*result);
        } catch (...) {
            error = std::current_exception();
        }
    }
    // Released only after the callback, so a request made inside it waits behind those already
    // queued instead of starting at once.
    _isOccupied = false;
    if (!requestQueue.empty()) {
        AssetRequest next = std::move(requestQueue.front());
        requestQueue.pop_front();
        try {
            serve(std::move(next));
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    }
    // Rethrown last, so a failing callback cannot keep the next request from starting. The
    // callback's own error wins over one from serving that request.
    if (error) std::rethrow_exception(error);
}

// Checks the bare name first and then the complete path, as the folders come from settings. With
// "content/ch1/p1.swf" shown, the local sound "a.mp3" becomes "assets/sounds/ch1/a.mp3" below the
// installation root; as a global asset it would be "assets/sounds/a.mp3".
std::optional<std::string> AssetsManager::filePath(const AssetRequest& request, const char* kindFolder) {
    if (std::string why = platform::Installation::checkFileName(request.name); !why.empty()) {
        logFailure("Asset name refused: \"" + request.name + "\": " + why);
        return std::nullopt;
    }
    std::string relative = mainPath + kindFolder + (request.isGlobal ? "" : movieFolderPath()) + request.name;
    // "//" is tolerated (the home movie's local folder is empty); anything that could step out is not.
    std::string joined;
    for (const std::string& segment : split(relative, '/')) {
        if (segment.empty()) continue;
        if (!joined.empty()) joined += "/";
        joined += segment;
    }
    std::string why = platform::Installation::checkRelative(joined);
    // Links are looked at only once the path has passed the first check; an empty reason means
    // that a check has passed.
    if (why.empty()) why = platform::Installation::checkLinks(joined);
    if (!why.empty()) {
        logFailure("Asset path refused: \"" + relative + "\": " + why);
        return std::nullopt;
    }
    return platform::Installation::root() + "/" + joined;
}

// The shown movie's folders below the content folder, each followed by "/"; "/" alone for the home movie.
std::string AssetsManager::movieFolderPath() {
    std::vector<std::string> segments = split(textSetting(consts::CommonProps::CURRENT_SWF_PATH), '/');
    std::string folder;
    // Skips the first segment (the content folder) and the last (the movie file).
    // "content/ch1/s2/p.swf" gives "ch1/s2/", while "content/home.swf" has nothing between and
    // gives "/". Writing i + 1 < size() avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < segments.size(); ++i) {
        if (i > 1) folder += "/";
        folder += segments[i];
    }
    return folder + "/";
}

// Decoded at once; the picture, or the reason it failed, comes on a later turn like a sound.
void AssetsManager::loadPicture(uint64_t token, const std::string& path,
                                std::function<void(const std::string&)> failed) {
    std::shared_ptr<platform::Bitmap> bitmap;
    std::string reason;
    try {
        bitmap = std::make_shared<platform::Bitmap>(platform::PictureCache::copy(path));
    } catch (const std::exception& e) {
        reason = e.what();
    }
    // Posted instead of answered directly: finish must not run while start is still on the stack,
    // because serve would then take the true it returns for a load still in progress.
    platform::Runtime::current().scheduler().post([token, bitmap, reason, failed] {
        // The failure handler compares the load number itself, so no check is needed before it.
        if (!bitmap) return failed(reason);
        if (token == _loading && _isOccupied) finish(AssetResult(bitmap));
    });
}

void AssetsManager::logFailure(const std::string& text) {
    orvo::utils::Logger::msg("[class AssetsManager]", text);
    // Beside the trace: a sound or picture the course lacks is a fault of the installation worth seeing.
    platform::Log::warning("AssetsManager: " + text);
}

void AssetsManager::reset() {
    mainPath.clear();
    _hasMainPath = false;
    _callback = nullptr;
    _isOccupied = false;
    // Raised, not set back to 0, so that an answer still on its way from before the reset cannot
    // match a new load.
    ++_loading;
    requestQueue.clear();
}

}  // namespace orvo::vellix::utils
