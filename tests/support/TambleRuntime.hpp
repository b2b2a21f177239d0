#pragma once

// The course's run-time state for a unit test of its components: every registry and manager emptied,
// every layer's classes registered, the course's settings and a component library loaded; and all of it
// put back afterwards, so no test sees what the one before it left.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvo/OrvoClasses.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "vu/tamble/TambleClasses.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace test_support {

// Starts afresh with the movie at `moviePath` as the current one and the installation folder `root`; the
// errors logged from now on go into `errors`. The library's load completes on the host's next turn, which
// this takes. Returns the log sink it replaced, for stopTambleRuntime.
inline platform::Log::Sink startTambleRuntime(platform::HeadlessHost& host, std::vector<std::string>& errors,
                                              const std::string& moviePath, const std::string& root) {
    using namespace orvo::vellix::utils;
    platform::ClassRegistry::reset();
    platform::FrameScriptQueue::reset();
    orvo::vellix::library::LibraryManager::reset();
    RefreshManager::clear();
    AudioManager::reset();
    AppPropsManager::reset();
    auto& r = platform::ClassRegistry::instance();
    platform::registerPlatformClasses(r);
    orvo::registerOrvoClasses(r);
    vu::tamble::registerTambleClasses(r);
    auto previous = platform::Log::setSink([&errors](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) errors.emplace_back(text);
    });
    AppPropsManager::setPropsObject(std::make_shared<vu::tamble::props::TambleProps1b>());
    AppPropsManager::setProp("currentSWFPath", moviePath);
    platform::Installation::setRoot(root);
    orvo::vellix::library::LibraryManager::loadLibrary("library.json", [] {});
    host.advanceMs(0);
    return previous;
}

// Empties what startTambleRuntime filled and gives the log its sink back; the test's clips are destroyed
// before this.
inline void stopTambleRuntime(platform::Log::Sink previous) {
    using namespace orvo::vellix::utils;
    AudioManager::reset();
    RefreshManager::clear();
    AppPropsManager::reset();
    orvo::vellix::library::LibraryManager::reset();
    platform::Installation::reset();
    platform::FrameScriptQueue::reset();
    platform::ClassRegistry::reset();
    platform::Log::setSink(previous);
}

}  // namespace test_support
