/*
 * Answers a request either from the kept movies, inside the call, or by starting a loader whose
 * callback ends in loadComplete. The loading flag and path are set when a load starts and cleared
 * when its outcome is reported, which keeps loads from overlapping. Listeners must be in place
 * before swfRequest, because a kept movie is reported before it returns.
 */
#include "orvo/vellix/utils/SWFLoadManager.hpp"

#include "orvo/consts/OS.hpp"
#include "orvo/utils/SWFLoader.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/events/LoadEvent.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TimelineClip.hpp"

namespace orvo::vellix::utils {

using events::LoadEvent;

SWFLoadManager::SWFLoadManager() {
    platform::Value os = AppPropsManager::getProp(consts::CommonProps::OS);
    // A setting that is not text counts as another system; the list then stays disengaged, and
    // later code tests the list itself to see whether to keep movies.
    _cachingEnabled = os.isText() && os.asText() == orvo::consts::OS::IOS;
    if (_cachingEnabled) _cachedSWFs.emplace();
}

SWFLoadManager::~SWFLoadManager() = default;

std::vector<std::shared_ptr<interfaces::IExternalSWF>> SWFLoadManager::cachedSWFs() const {
    return _cachedSWFs ? *_cachedSWFs : std::vector<std::shared_ptr<interfaces::IExternalSWF>>{};
}

void SWFLoadManager::swfRequest(const std::string& path) {
    if (_cachedSWFs) {
        for (const auto& kept : *_cachedSWFs) {
            if (kept->path() == path) {
                // Copied first: a listener may make further requests.
                auto swf = kept;
                dispatchEvent(LoadEvent(LoadEvent::IS_LOADED, LoadEvent::dataFor(swf)));
                return;
            }
        }
    }
    dispatchEvent(LoadEvent(LoadEvent::IS_LOADING));
    load(path);
}

void SWFLoadManager::load(const std::string& path) {
    // A second request is dropped, not queued; the running load carries on and reports its own
    // movie.
    if (_isLoading) {
        platform::Log::warning("\"" + path + "\" is not loaded: \"" + _loadingPath + "\" is loading");
        return;
    }
    _isLoading = true;
    _loadingPath = path;
    loader = std::make_shared<orvo::utils::SWFLoader>();
    // The callback holds the manager weakly, so a pending load does not keep it alive and an
    // answer after its end does nothing.
    std::weak_ptr<SWFLoadManager> weak = sharedAs<SWFLoadManager>();
    loader->loadSWF(
        path,
        [weak](bool success) {
            if (auto self = weak.lock()) self->loadComplete(success);
        },
        _cachingEnabled);
}

void SWFLoadManager::loadComplete(bool success) {
    // Moved to a local, so the loader lives until this function ends even if a listener starts a
    // new load and fills the member again.
    auto done = std::move(loader);
    auto swf =
        success && done ? std::dynamic_pointer_cast<interfaces::IExternalSWF>(done->content()) : nullptr;
    if (!swf) {
        // Nothing is kept and nothing is reported as loaded; whoever asked hears why.
        std::string path = _loadingPath;
        platform::Log::error("content movie \"" + path + "\" not loaded" +
                             (success ? ": its document is no content movie" : ""));
        // Cleared before the event goes out, so a listener can ask for another movie from inside
        // its error handler.
        _isLoading = false;
        _loadingPath.clear();
        dispatchEvent(platform::TextEvent(platform::Event::IO_ERROR, path));
        return;
    }
    if (_cachedSWFs) _cachedSWFs->push_back(swf);
    // The manager is free again once "complete" has been heard, also when a listener fails while the
    // movie is handed over: otherwise every later request would be dropped.
    struct Free {
        SWFLoadManager& manager;
        ~Free() {
            manager._isLoading = false;
            manager._loadingPath.clear();
        }
    } freeAfterwards{*this};
    dispatchEvent(LoadEvent(LoadEvent::COMPLETE, LoadEvent::dataFor(swf)));
}

}  // namespace orvo::vellix::utils
