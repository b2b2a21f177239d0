// The course's executable. It opens the course in a window on the SDL host; with --shot it renders headless
// to a PNG; with --demo it shows the platform's demo page instead of the course.
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CourseStart.hpp"
#include "app/DemoStage.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/DisplayUnavailable.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/host/SdlHost.hpp"

using namespace platform;

namespace {

struct Arguments {
    std::optional<std::string> shot;
    double shotMs = 1000;
    std::vector<Point> taps;
    int frames = 0;
    bool fullScreen = false;
    bool touch = false;
    bool demo = false;
    bool trace = false;
    std::string installation;
};

const char* kUsage =
    "usage: tamble [--demo] [--course DIR] [--trace] [--fullscreen] [--touch] [--frames N]\n"
    "       tamble [--demo] [--course DIR] [--trace] --shot FILE.png [--ms N] [--tap X,Y]...\n"
    "  --demo        the platform's demo page instead of the course\n"
    "  --course DIR  the installation folder (default: the executable's folder)\n"
    "  --trace       print the debug trace to standard error\n"
    "  --fullscreen  open full screen\n"
    "  --touch       behave as on a touch screen\n"
    "  --frames N    quit after N frames\n"
    "  --shot FILE   render the stage headless after --ms milliseconds (default 1000) into FILE\n"
    "  --tap X,Y     tap a stage point first (repeatable)\n";

double number(const std::string& text, const char* what) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(v) || v < 0)
        throw std::invalid_argument(std::string(what) + " needs a number >= 0, not \"" + text + "\"");
    return v;
}

Arguments parse(int argc, char** argv) {
    Arguments a;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto value = [&](size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--shot") {
            a.shot = value(i);
        } else if (arg == "--ms") {
            a.shotMs = number(value(i), "--ms");
        } else if (arg == "--frames") {
            a.frames = static_cast<int>(std::min(number(value(i), "--frames"), 1e9));
        } else if (arg == "--tap") {
            const std::string& v = value(i);
            auto comma = v.find(',');
            if (comma == std::string::npos) throw std::invalid_argument("--tap needs X,Y");
            a.taps.push_back({number(v.substr(0, comma), "--tap"), number(v.substr(comma + 1), "--tap")});
        } else if (arg == "--fullscreen") {
            a.fullScreen = true;
        } else if (arg == "--touch") {
            a.touch = true;
        } else if (arg == "--trace") {
            a.trace = true;
        } else if (arg == "--demo") {
            a.demo = true;
        } else if (arg == "--course") {
            a.installation = value(i);
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    return a;
}

// What the stage shows: the course, or the demo page; kept alive by the caller.
std::shared_ptr<void> show(Stage& stage, const Arguments& a) {
    if (a.demo) return app::DemoStage::build(stage, a.installation);
    return app::CourseStart::start(stage, a.installation);
}

// The course's start files are read on a worker while the host opens (the window, the display server's
// answers); a host that fails to open lets that read finish before the registry it uses goes.
template <class Open>
int whilePrepared(const Arguments& a, Open open) {
    if (!a.demo) app::CourseStart::prepare(a.installation);
    try {
        return open();
    } catch (...) {
        app::CourseStart::reset();
        throw;
    }
}

int renderShot(const Arguments& a) {
    HeadlessHost::Options options;
    if (a.touch) options.deviceInfo.touchscreen = TouchscreenType::Any;
    HeadlessHost host(options);
    auto shown = show(host.stage(), a);
    host.advanceTicks(1);
    for (Point p : a.taps) {
        host.tap(p);
        host.advanceTicks(1);
    }
    host.advanceMs(a.shotMs);
    host.capturePng(*a.shot);
    for (const auto& error : host.uncaughtErrors()) std::cerr << "tamble: uncaught: " << error << "\n";
    app::CourseStart::reset();
    return 0;
}

int openWindow(const Arguments& a) {
    SdlHost::Options options;
    options.title = a.demo ? "Letter Sounds N to Z (demo page)" : "Letter Sounds N to Z";
    options.fullScreen = a.fullScreen;
    options.exitAfterFrames = a.frames;
    if (a.touch) {
        DeviceInfo info = SdlHost::probeDevice();
        info.touchscreen = TouchscreenType::Any;
        options.deviceInfo = info;
    }
    SdlHost host(options);
    auto shown = show(host.stage(), a);
    int code = host.run();
    app::CourseStart::reset();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Decoded sounds and pictures are large and short-lived: each gets pages of its own that go back to the
    // system when it is freed. Left to itself the allocator raises this threshold to the largest block
    // freed so far, after which a left page's sounds stay in the heap, and resident. One heap for every
    // thread: a decoding worker's own heap would keep its high-water mark for ever.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
    Arguments args;
    try {
        args = parse(argc, argv);
        if (args.installation.empty())
            args.installation = app::CourseStart::installationOfExecutable(argv[0]);
    } catch (const std::exception& e) {
        std::cerr << "tamble: " << e.what() << "\n" << kUsage;
        return 2;
    }
    // The trace is for developers; a child's terminal stays quiet.
    platform::Log::setSink([trace = args.trace](platform::LogLevel level, std::string_view text) {
        if (trace) std::cerr << "[" << platform::Log::levelName(level) << "] " << text << "\n";
    });
    try {
        return whilePrepared(args, [&] { return args.shot ? renderShot(args) : openWindow(args); });
    } catch (const DisplayUnavailable& e) {
        std::cerr << e.what() << "\n";
        return 3;
    } catch (const std::exception& e) {
        // One line, whatever the message holds.
        std::string text = e.what();
        std::replace(text.begin(), text.end(), '\n', ' ');
        std::cerr << "tamble: " << text << "\n";
        return 1;
    }
}
