/*
 * Turns a location or a path into a request to the load manager and passes the movie that comes
 * back to the master container. Listeners are added just before a request and dropped as soon as
 * an answer arrives. A failed load leads to a second request, for the home movie, and a failure of
 * home itself ends the chain.
 */
#include "orvo/vellix/utils/NavigationManager.hpp"

#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/containers/MasterContainer.hpp"
#include "orvo/vellix/events/LoadEvent.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Log.hpp"

namespace orvo::vellix::utils {

namespace {

using consts::CommonProps;
using events::LoadEvent;

// The identity of the service's listeners on the load manager.
const char listenerKey = 0;

}  // namespace

void NavigationManager::init(const std::shared_ptr<interfaces::IMasterContainer>& container) {
    masterContainer = container;
    // The old load manager loses its listeners before it is replaced, so a load still running
    // there can no longer hand over a movie.
    if (loadManager) stopListening();
    loadManager = SWFLoadManager::create();
}

// With the folder setting "content" and the file setting "main.swf" this gives "content/main.swf";
// both settings are read afresh at each call.
std::string NavigationManager::homePath() {
    return AppPropsManager::getProp(CommonProps::EXTERNAL_SWF_FOLDER).asText() + "/" +
           AppPropsManager::getProp(CommonProps::DEFAULT_SWF_NAME).asText();
}

void NavigationManager::commonLocationRequest(int location) {
    switch (location) {
        case LOCATION_HOME:
            loadSWFWithPath(homePath());
            break;
        case LOCATION_BACK:
            if (_swf) loadSWFWithPath(_swf->pathToParent());
            break;
        case LOCATION_PREV:
            if (_swf) loadSWFWithPath(_swf->pathToPrevious());
            break;
        case LOCATION_NEXT:
            if (_swf) loadSWFWithPath(_swf->pathToNext());
            break;
        default:
            break;
    }
}

void NavigationManager::loadSWFWithPath(const std::string& path) {
    // A direction without a movie would only take the shown one away.
    if (path.empty()) return;
    if (_swf && _swf->path() == path) return;
    auto container = masterContainer.lock();
    if (!container || !loadManager) {
        platform::Log::warning("no master container to show \"" + path + "\"");
        return;
    }
    container->removeSWF();
    // Listening has to start before the request: a kept movie is reported from inside swfRequest,
    // and a later listener would miss it.
    listen();
    loadManager->swfRequest(path);
}

// A kept movie is reported with IS_LOADED, a freshly loaded one with COMPLETE; both end in the
// same handler.
void NavigationManager::listen() {
    loadManager->addEventListener(LoadEvent::IS_LOADED, &NavigationManager::swfLoaded, false, 0,
                                  &listenerKey);
    loadManager->addEventListener(LoadEvent::COMPLETE, &NavigationManager::swfLoaded, false, 0, &listenerKey);
    loadManager->addEventListener(platform::Event::IO_ERROR, &NavigationManager::loadFailed, false, 0,
                                  &listenerKey);
}

void NavigationManager::stopListening() {
    for (const char* type : {LoadEvent::IS_LOADED, LoadEvent::COMPLETE, platform::Event::IO_ERROR})
        loadManager->removeEventListener(type, &listenerKey);
}

void NavigationManager::swfLoaded(platform::Event& event) {
    stopListening();
    auto* loaded = dynamic_cast<LoadEvent*>(&event);
    auto swf = loaded ? loaded->swf() : nullptr;
    if (!swf) return;
    // Set before the container is told, so lastSWF already gives the new movie while setSWF runs.
    _swf = swf;
    if (auto container = masterContainer.lock()) container->setSWF(swf);
}

void NavigationManager::loadFailed(platform::Event& event) {
    stopListening();
    auto* failed = dynamic_cast<platform::TextEvent*>(&event);
    std::string path = failed ? failed->text() : "";
    // Home is not asked for again after home has failed, or the two would go round without end. An
    // event that carries no text gives an empty path, which differs from the home path because
    // that holds at least "/".
    if (path != homePath()) {
        platform::Log::warning("\"" + path + "\" could not be shown; going home");
        // Home is asked for afresh even when it was the movie handed over last: it is no longer shown.
        _swf.reset();
        loadSWFWithPath(homePath());
        return;
    }
    platform::Log::error("the home movie could not be shown");
    if (auto container = std::dynamic_pointer_cast<containers::MasterContainer>(masterContainer.lock()))
        container->homeFailed();
}

void NavigationManager::reset() {
    if (loadManager) stopListening();
    loadManager.reset();
    masterContainer.reset();
    _swf.reset();
}

}  // namespace orvo::vellix::utils
