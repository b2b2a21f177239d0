/*
 * Loads the component library once and hands out its components, all through static state.
 * loadLibrary keeps the callback and starts the loader, libraryLoadResult checks and holds the
 * loaded library before it calls back, and getObject works only from then on.
 */
#include "orvo/vellix/library/LibraryManager.hpp"

#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TimelineClip.hpp"

namespace orvo::vellix::library {

void LibraryManager::loadLibrary(const std::string& path, std::function<void()> resultCallBack) {
    if (library) return;
    if (loader && loader->isLoading()) {
        platform::Log::warning("the component library is loading already; \"" + path +
                               "\" is not loaded again");
        return;
    }
    _resultCallBack = std::move(resultCallBack);
    loader = std::make_shared<orvo::utils::SWFLoader>();
    loader->loadSWF(path, &LibraryManager::libraryLoadResult, true);
}

void LibraryManager::libraryLoadResult(bool success) {
    if (!success) throw platform::Error(NOT_LOADED);
    // A movie whose document object is no library would leave every placement without one.
    auto loaded = std::dynamic_pointer_cast<interfaces::ILibrary>(loader->content());
    if (!loaded) throw platform::Error(NOT_LOADED);
    library = loaded;
    // Moved to a local so that the static loader is already empty during the callback, while the
    // movie stays alive until unload below.
    auto done = std::move(loader);
    // Calls a copy, so a callback that clears or replaces the stored function does not destroy the
    // one running.
    if (auto callback = _resultCallBack) callback();
    // The classes and the held document object stay usable without the movie's display content.
    done->unload();
}

std::shared_ptr<interfaces::ILibraryComponent> LibraryManager::getObject(const std::string& className,
                                                                         bool unique) {
    if (!library) throw platform::Error(NOT_LOADED);
    return library->objectRequest(className, unique);
}

void LibraryManager::reset() {
    loader.reset();
    library.reset();
    _resultCallBack = nullptr;
}

}  // namespace orvo::vellix::library
