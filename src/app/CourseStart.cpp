#include "app/CourseStart.hpp"

#include <filesystem>
#include <system_error>

#include "orvo/OrvoClasses.hpp"
#include "orvo/display/video/VideoManager.hpp"
#include "orvo/utils/DeviceInfo.hpp"
#include "orvo/utils/VisualUtil.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AssetsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "orvo/vellix/utils/ScreensManager.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/Stage.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/MovieLoader.hpp"
#include "platform/movie/MovieParser.hpp"
#include "vu/tamble/TambleClasses.hpp"
#include "vu/tamble/utils/AnimatingMCManager.hpp"

namespace app {

std::string CourseStart::installationOfExecutable(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path self = fs::canonical("/proc/self/exe", error);
    if (error && argv0) self = fs::absolute(argv0, error);
    return self.parent_path().string();
}

std::shared_ptr<platform::DisplayObject> CourseStart::start(platform::Stage& stage,
                                                            const std::string& installation,
                                                            const std::string& documentClass) {
    std::error_code error;
    const auto library = std::filesystem::status(std::filesystem::path(installation) / LIBRARY, error);
    if (!std::filesystem::exists(library))
        throw platform::Error("No course is installed in \"" + installation + "\": library.json is missing");
    if (!std::filesystem::is_regular_file(library))
        throw platform::Error("No course is installed in \"" + installation +
                              "\": library.json is not a regular file");
    reset();
    platform::Installation::setRoot(installation);
    registerClasses();
    checkStartFiles(installation);
    auto document = std::dynamic_pointer_cast<platform::DisplayObject>(
        platform::ClassRegistry::instance().create(documentClass));
    if (!document) throw platform::Error("\"" + documentClass + "\" is no display object");
    // The application stands on the stage from the start; its set-up runs on arrival.
    stage.addChild(document);
    return document;
}

// Read here, a fault stops the start with one clear line instead of leaving a window with nothing in it.
// What was read is handed to the loads, so neither file is parsed twice.
void CourseStart::checkStartFiles(const std::string& installation) {
    const auto& registry = platform::ClassRegistry::instance();
    auto read = [&](const char* file, const char* what) {
        try {
            return platform::MovieParser::parseFile(platform::Installation::resolve(file), file, registry);
        } catch (const std::exception& e) {
            throw platform::Error("The course in \"" + installation + "\" cannot start: " + what + " " +
                                  file + " cannot be used: " + e.what());
        }
    };
    platform::MovieDescription library = read(LIBRARY, "the component library");
    if (library.symbols.empty())
        throw platform::Error("The course in \"" + installation + "\" cannot start: the component library " +
                              LIBRARY + " has no symbols");
    platform::MovieDescription home = read(HOME_MOVIE, "the home movie");
    platform::MovieLoader::handOver(LIBRARY, std::move(library));
    platform::MovieLoader::handOver(HOME_MOVIE, std::move(home));
}

void CourseStart::reset() {
    resetServices();
    platform::FrameScriptQueue::reset();
    platform::MovieLoader::dropHandedOver();
    platform::ClassRegistry::reset();
    platform::Installation::reset();
}

void CourseStart::registerClasses() {
    auto& registry = platform::ClassRegistry::instance();
    platform::registerPlatformClasses(registry);
    orvo::registerOrvoClasses(registry);
    vu::tamble::registerTambleClasses(registry);
}

void CourseStart::resetServices() {
    orvo::vellix::utils::NavigationManager::reset();
    orvo::vellix::library::LibraryManager::reset();
    orvo::vellix::utils::AudioManager::reset();
    orvo::vellix::utils::AssetsManager::reset();
    orvo::vellix::utils::RefreshManager::clear();
    orvo::vellix::utils::ScreensManager::reset();
    orvo::vellix::utils::AppPropsManager::reset();
    orvo::utils::DeviceInfo::reset();
    orvo::utils::VisualUtil::reset();
    vu::tamble::utils::AnimatingMCManager::reset();
    orvo::display::video::VideoManager::resetState();
}

}  // namespace app
