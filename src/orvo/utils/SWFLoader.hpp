#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace platform {
class MovieLoader;
class TimelineClip;
}  // namespace platform

namespace orvo::utils {

// The platform's movie loader behind one completion callback. Every movie's classes come from the one
// class registry; loading into the application's own domain also makes the movie's class symbols the
// artwork of those classes when they are made by name (classes bound before keep theirs).
class SWFLoader {
public:
    using Callback = std::function<void(bool success)>;

    SWFLoader();
    ~SWFLoader();
    SWFLoader(const SWFLoader&) = delete;
    SWFLoader& operator=(const SWFLoader&) = delete;

    // `path` is an "app:/" address or a path inside the installation folder. The callback comes on a
    // later turn: true once the movie's document object exists, false on any failure to load it.
    void loadSWF(const std::string& path, Callback callback, bool sameDomain = false);
    // Stops listening: no callback comes for a load still under way.
    void release();
    // Lets go of the movie's display content; whoever holds the document object keeps it.
    void unload();

    // The loaded movie's document object; null before a successful load and after unload.
    std::shared_ptr<platform::TimelineClip> content() const;
    bool isLoading() const;

private:
    void finished(bool success);

    std::shared_ptr<platform::MovieLoader> _loader;
    Callback _callback;
    platform::ListenerId _completeId = 0;
    platform::ListenerId _errorId = 0;
};

}  // namespace orvo::utils
