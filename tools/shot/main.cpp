// shot: renders one page of a movie of a built installation folder to a PNG on the headless host.
//
//   shot --course <installation folder> --movie <path inside it> [--page N | --frame F] [--ms T]
//        [--trace 1] --out <png>
//
// With --trace 1 the debug trace (construction, placement, sounds) is printed to standard output.
//
// The component library ("library.json"), when the folder has one, is loaded first into the application's
// own domain. The movie's document is put on the stage and given a frame to set itself up, then taken to
// page N (frame N + 1: frame 1 is the props frame; a one-frame movie shows frame 1), and T milliseconds of
// virtual time pass before the capture.

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieLoader.hpp"
#include "platform/movie/Url.hpp"
#include "platform/render/PngFile.hpp"

#include "common/LinkedClasses.hpp"

#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/swf/ExternalSWF.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace {

struct Args {
    std::string course, movie, out;
    int page = 1;
    int frame = 0;
    double ms = 0;
    bool trace = false;
};

bool parseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        try {
            if (key == "--course")
                a.course = value;
            else if (key == "--movie")
                a.movie = value;
            else if (key == "--out")
                a.out = value;
            else if (key == "--page")
                a.page = std::stoi(value);
            else if (key == "--frame")
                a.frame = std::stoi(value);
            else if (key == "--ms")
                a.ms = std::stod(value);
            else if (key == "--trace")
                a.trace = value == "1";
            else
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return argc % 2 == 1 && !a.course.empty() && !a.movie.empty() && !a.out.empty() && a.ms >= 0 &&
           a.page >= 1;
}

// Loads a movie and runs turns until it has answered; null with the reason printed when it failed.
std::shared_ptr<platform::MovieLoader> load(platform::HeadlessHost& host, const std::string& path,
                                            bool ownDomain) {
    auto loader = platform::MovieLoader::create();
    loader->load(platform::Url::appAddress(path), ownDomain);
    host.scheduler().drainTurns();
    if (!loader->content()) {
        std::cerr << "shot: " << (loader->error().empty() ? "no answer for " + path : loader->error())
                  << "\n";
        return nullptr;
    }
    return loader;
}

// Lets the asked time pass, then writes the stage to the PNG file.
int capture(platform::HeadlessHost& host, const Args& args, int frame) {
    host.advanceMs(args.ms);
    for (const auto& e : host.uncaughtErrors()) std::cerr << "shot: uncaught: " << e << "\n";
    try {
        host.capturePng(args.out);
    } catch (const std::exception& e) {
        std::cerr << "shot: " << e.what() << "\n";
        return 1;
    }
    std::cout << "shot: " << args.movie << " frame " << frame << " after " << args.ms << " ms -> " << args.out
              << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!parseArgs(argc, argv, args)) {
        std::cerr << "usage: shot --course <dir> --movie <path> [--page N | --frame F] [--ms T] [--trace 1] "
                     "--out <png>\n";
        return 2;
    }
    platform::HeadlessHost host;
    if (args.trace)
        platform::Log::setSink([](platform::LogLevel level, std::string_view text) {
            std::cout << platform::Log::levelName(level) << ": " << text << "\n";
        });
    platform::Installation::setRoot(args.course);
    platform::Instantiator::setImageReader([](const std::string& path) {
        return platform::PngFile::read(platform::Installation::resolve(path));
    });
    auto& registry = platform::ClassRegistry::instance();
    tools::registerLinkedClasses(registry);
    // Course movies read the course's settings table as they set themselves up.
    orvo::vellix::utils::AppPropsManager::setPropsObject(
        std::make_shared<vu::tamble::props::TambleProps1b>());

    auto movie = load(host, args.movie, false);
    if (!movie) return 1;
    // A content movie loads its library itself.
    bool runsByItself =
        std::dynamic_pointer_cast<orvo::vellix::swf::ExternalSWF>(movie->content()) != nullptr;
    std::shared_ptr<platform::MovieLoader> library;
    if (!runsByItself &&
        std::filesystem::is_regular_file(std::filesystem::path(args.course) / "library.json")) {
        library = load(host, "library.json", true);
        if (!library) return 1;
        // Placeholders ask the framework's library manager for their components, so a framework library is
        // handed to it too.
        namespace lib = orvo::vellix::library;
        if (registry.isA(*library->content(), "orvo.vellix.interfaces.ILibrary")) {
            lib::LibraryManager::loadLibrary("library.json", [] {});
            host.scheduler().drainTurns();
            if (!lib::LibraryManager::isLoaded()) {
                std::cerr << "shot: library.json: " << lib::LibraryManager::NOT_LOADED << "\n";
                return 1;
            }
        }
    }
    auto doc = movie->content();
    bool ready = false;
    auto swf = std::dynamic_pointer_cast<orvo::vellix::swf::ExternalSWF>(doc);
    // Straight on the dispatcher: the framework's one-listener-per-type rule is for the movie's own code.
    if (swf)
        swf->platform::EventDispatcher::addEventListener(orvo::vellix::swf::ExternalSWF::ACTIVATE,
                                                         [&ready](platform::Event&) { ready = true; });
    host.stage().addChild(doc);
    // A movie that sets itself up on the stage (its library, its first page) is let finish that first.
    host.scheduler().drainTurns();
    host.advanceTicks(1);
    host.scheduler().drainTurns();
    // A content movie on the stage runs by itself: it finds its neighbours, loads the library, then turns to
    // page 1 and says it is ready. Its pages are turned through it, so their scripts run as in the course.
    if (auto swf = std::dynamic_pointer_cast<orvo::vellix::swf::ExternalSWF>(doc)) {
        for (int tick = 0; tick < 240 && !ready; ++tick) {
            host.advanceTicks(1);
            host.scheduler().drainTurns();
        }
        if (!ready) {
            std::cerr << "shot: " << args.movie << " never got ready\n";
            for (const auto& e : host.uncaughtErrors()) std::cerr << "shot: uncaught: " << e << "\n";
            return 1;
        }
        if (args.page > doc->totalFrames() - 1) {
            std::cerr << "shot: " << args.movie << " has " << doc->totalFrames() - 1 << " pages, not "
                      << args.page << "\n";
            return 1;
        }
        if (args.page > 1) swf->gotoPage(args.page);
        return capture(host, args, doc->currentFrame());
    }
    int frame = args.frame > 0 ? args.frame : (doc->totalFrames() > 1 ? args.page + 1 : 1);
    if (frame > doc->totalFrames()) {
        std::cerr << "shot: " << args.movie << " has " << doc->totalFrames() << " frames, not " << frame
                  << "\n";
        return 1;
    }
    doc->gotoAndStop(frame);
    return capture(host, args, frame);
}
