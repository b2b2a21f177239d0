/*
 * Starting a course is split in two: prepare() puts the static state in order and parses both
 * start movies on a worker, and start() collects them and puts the document object on the stage.
 * The static _prepared links the halves, holding the folder and the future until one start uses
 * them up. A start on a folder that was not prepared does both halves itself and waits. Since the
 * worker reads the registry and the installation root, reset() waits for it before clearing
 * either.
 */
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
    // The error_code overload reports a failed lookup instead of throwing. If that happens and
    // argv0 is null, the path stays empty and so does the result.
    fs::path self = fs::canonical("/proc/self/exe", error);
    if (error && argv0) self = fs::absolute(argv0, error);
    return self.parent_path().string();
}

// Defined here so that the header needs no parser types. start() moves the two descriptions out
// separately.
struct CourseStart::StartFiles {
    platform::MovieDescription library, home;
};

// Both checks come before reset(), so a folder without a library throws while the earlier state
// still stands.
void CourseStart::prepare(const std::string& installation) {
    std::error_code error;
    const auto library = std::filesystem::status(std::filesystem::path(installation) / LIBRARY, error);
    if (!std::filesystem::exists(library))
        throw platform::Error("No course is installed in \"" + installation + "\": library.json is missing");
    if (!std::filesystem::is_regular_file(library))
        throw platform::Error("No course is installed in \"" + installation +
                              "\": library.json is not a regular file");
    reset();
    // The root is set after reset(), which clears it, and before the worker starts, which resolves
    // both files through it.
    platform::Installation::setRoot(installation);
    registerClasses();
    // The registry is complete and nothing changes it until start() has taken the files.
    _prepared = Prepared{installation, std::async(std::launch::async, readStartFiles, installation)};
}

std::shared_ptr<platform::DisplayObject> CourseStart::start(platform::Stage& stage,
                                                            const std::string& installation,
                                                            const std::string& documentClass) {
    // After prepare("/a"), a start on "/b" prepares again: the read of "/a" is waited for and
    // dropped.
    if (!_prepared || _prepared->installation != installation) prepare(installation);
    std::future<std::shared_ptr<StartFiles>> pending = std::move(_prepared->files);
    // Cleared before get() can throw, so a failed start leaves nothing behind and the next one
    // reads the files anew.
    _prepared.reset();
    std::shared_ptr<StartFiles> files = pending.get();  // the check's fault, if any, is thrown here
    // Handed over before the document reaches the stage, because its set-up runs on arrival.
    platform::MovieLoader::handOver(LIBRARY, std::move(files->library));
    platform::MovieLoader::handOver(HOME_MOVIE, std::move(files->home));
    auto document = std::dynamic_pointer_cast<platform::DisplayObject>(
        platform::ClassRegistry::instance().create(documentClass));
    if (!document) throw platform::Error("\"" + documentClass + "\" is no display object");
    // The application stands on the stage from the start; its set-up runs on arrival.
    stage.addChild(document);
    return document;
}

// Read before the start, a fault stops it with one clear line instead of leaving a window with nothing in
// it. What was read is handed to the loads, so neither file is parsed twice.
std::shared_ptr<CourseStart::StartFiles> CourseStart::readStartFiles(const std::string& installation) {
    const auto& registry = platform::ClassRegistry::instance();
    auto read = [&](const char* file, const char* what) {
        try {
            return platform::MovieParser::parseFile(platform::Installation::resolve(file), file, registry);
        } catch (const std::exception& e) {
            // Thrown on the worker, this is stored in the future and comes out of get() in
            // start().
            throw platform::Error("The course in \"" + installation + "\" cannot start: " + what + " " +
                                  file + " cannot be used: " + e.what());
        }
    };
    auto files = std::make_shared<StartFiles>();
    files->library = read(LIBRARY, "the component library");
    if (files->library.symbols.empty())
        throw platform::Error("The course in \"" + installation + "\" cannot start: the component library " +
                              LIBRARY + " has no symbols");
    files->home = read(HOME_MOVIE, "the home movie");
    return files;
}

// Waiting, unlike get(), does not rethrow, so the fault of an abandoned read is dropped here. A
// future without a result to wait for is skipped by valid().
void CourseStart::reset() {
    // A read still running uses the registry and the installation folder: it ends before they go.
    if (_prepared && _prepared->files.valid()) _prepared->files.wait();
    _prepared.reset();
    resetServices();
    platform::FrameScriptQueue::reset();
    platform::MovieLoader::dropHandedOver();
    platform::ClassRegistry::reset();
    platform::Installation::reset();
}

// Runs between reset() and the launch of the worker, so the layers fill an emptied registry that
// the worker then only reads.
void CourseStart::registerClasses() {
    auto& registry = platform::ClassRegistry::instance();
    platform::registerPlatformClasses(registry);
    orvo::registerOrvoClasses(registry);
    vu::tamble::registerTambleClasses(registry);
}

// These services keep static state, which would otherwise carry over into the next course started
// in the same process.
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
