/*
 * Wraps one platform movie loader so that a load ends in at most one success-or-failure callback.
 * loadSWF listens for completion and for error, and whichever comes first goes through finished,
 * which stops listening before it calls back. A new load replaces the callback and the listeners
 * of the one before.
 */
#include "orvo/utils/SWFLoader.hpp"

#include "platform/display/TimelineClip.hpp"
#include "platform/movie/MovieLoader.hpp"
#include "platform/movie/Url.hpp"

namespace orvo::utils {

SWFLoader::SWFLoader() : _loader(platform::MovieLoader::create()) {}

SWFLoader::~SWFLoader() {
    release();
    _loader->close();
}

void SWFLoader::loadSWF(const std::string& path, Callback callback, bool sameDomain) {
    // Without this the previous call's listeners would stay on the shared loader and fire for the
    // new load too.
    release();
    _callback = std::move(callback);
    // The loader belongs to this object alone, so its listeners cannot outlive it.
    _completeId =
        _loader->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { finished(true); });
    _errorId =
        _loader->addEventListener(platform::Event::IO_ERROR, [this](platform::Event&) { finished(false); });
    // Only a prefix at position 0 counts; other paths go through appAddress.
    bool isAddress = path.rfind(platform::Url::APP_PREFIX, 0) == 0;
    _loader->load(isAddress ? path : platform::Url::appAddress(path), sameDomain);
}

void SWFLoader::release() {
    if (_completeId) _loader->removeEventListener(_completeId);
    if (_errorId) _loader->removeEventListener(_errorId);
    _completeId = _errorId = 0;
}

void SWFLoader::unload() {
    _loader->unload();
}

std::shared_ptr<platform::TimelineClip> SWFLoader::content() const {
    return _loader->content();
}

bool SWFLoader::isLoading() const {
    return _loader->isLoading();
}

void SWFLoader::finished(bool success) {
    release();
    // The callback may drop this loader: nothing of it is touched afterwards.
    Callback callback = _callback;
    if (callback) callback(success);
}

}  // namespace orvo::utils
