// The busiest pages in a real window on a virtual X server, reached by clicks as a child reaches them and
// measured from outside while they move: the wheel turning, the toy box's glass gliding, a story panel
// zooming in and out, the frog lake's flies, the pairs game's cards turning.
//
// For each page, over a few seconds of motion sampled once a frame (24 a second): the processor time of
// the course's main thread and of the X server per frame, their mean and 95th percentile, and the share
// of the window the course sends to the server per frame (its image requests, seen through the server's
// record extension). WINDOW_BENCH_BASELINE names an earlier build's executable to measure beside this
// one; WINDOW_BENCH_SHOTS a folder for a picture of each page as measured (PPM); WINDOW_BENCH_RUNS the
// runs per page (3, medians reported).
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <X11/extensions/shmproto.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "CourseProcess.hpp"
#include "Medians.hpp"
#include "VirtualScreen.hpp"

using namespace window_bench;

namespace {

const char* const kTitle = "Letter Sounds N to Z";
constexpr double kFrameMs = 1000.0 / 24;
constexpr double kStageArea = 1024.0 * 768;

void sleepMs(double ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

VirtualScreen& screen() {
    static VirtualScreen s;
    return s;
}

// Nanoseconds of processor time of every thread of a process, from their schedstat lines, in ms.
double processCpuMs(pid_t pid) {
    double total = 0;
    std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* d = opendir(tasks.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
            double ns = 0;
            if (in >> ns) total += ns / 1e6;
        }
        closedir(d);
    }
    return total;
}

// The X server is this program's child named Xvfb.
pid_t serverPid() {
    static pid_t found = -1;
    if (found > 0) return found;
    if (DIR* d = opendir("/proc")) {
        while (dirent* e = readdir(d)) {
            pid_t pid = std::atoi(e->d_name);
            if (pid <= 0) continue;
            std::ifstream in(std::string("/proc/") + e->d_name + "/status");
            std::string line, name;
            pid_t parent = -1;
            while (std::getline(in, line)) {
                if (line.rfind("Name:", 0) == 0) std::istringstream(line.substr(5)) >> name;
                if (line.rfind("PPid:", 0) == 0) parent = std::atoi(line.c_str() + 5);
            }
            if (name == "Xvfb" && parent == getpid()) found = pid;
        }
        closedir(d);
    }
    return found;
}

// Counts the pixels clients send to the server in image requests (plain and shared memory), through the
// record extension on a connection of its own.
class PresentedPixels {
public:
    PresentedPixels() {
        _control = XOpenDisplay(screen().displayName().c_str());
        _data = XOpenDisplay(screen().displayName().c_str());
        int major = 0, event = 0, error = 0;
        if (!_control || !_data || !XQueryExtension(_control, "MIT-SHM", &major, &event, &error)) return;
        _shmMajor = major;
        XRecordRange* ranges[2] = {XRecordAllocRange(), XRecordAllocRange()};
        ranges[0]->core_requests.first = ranges[0]->core_requests.last = X_PutImage;
        ranges[1]->ext_requests.ext_major.first = ranges[1]->ext_requests.ext_major.last =
            static_cast<unsigned char>(major);
        ranges[1]->ext_requests.ext_minor.first = ranges[1]->ext_requests.ext_minor.last = X_ShmPutImage;
        XRecordClientSpec clients = XRecordAllClients;
        _context = XRecordCreateContext(_control, 0, &clients, 1, ranges, 2);
        XFree(ranges[0]);
        XFree(ranges[1]);
        if (!_context) return;
        XSync(_control, False);
        _thread = std::thread([this] {
            XRecordEnableContext(_data, _context, &PresentedPixels::seen, reinterpret_cast<XPointer>(this));
        });
        _working = true;
    }
    ~PresentedPixels() {
        if (_working) {
            XRecordDisableContext(_control, _context);
            XSync(_control, False);
            _thread.join();
            XRecordFreeContext(_control, _context);
        }
        if (_data) XCloseDisplay(_data);
        if (_control) XCloseDisplay(_control);
    }
    bool working() const { return _working; }
    double pixels() const { return _pixels.load(); }

private:
    static void seen(XPointer self, XRecordInterceptData* d) {
        auto* me = reinterpret_cast<PresentedPixels*>(self);
        if (d->category == XRecordFromClient && d->data_len * 4 >= 24) {
            const auto* req = static_cast<const unsigned char*>(d->data);
            auto half = [&](int at) {
                uint16_t v;
                std::memcpy(&v, req + at, 2);
                return static_cast<double>(v);
            };
            if (req[0] == X_PutImage)
                me->_pixels = me->_pixels.load() + half(12) * half(14);
            else if (req[0] == me->_shmMajor && req[1] == X_ShmPutImage)
                me->_pixels = me->_pixels.load() + half(20) * half(22);
        }
        XRecordFreeData(d);
    }

    Display* _control = nullptr;
    Display* _data = nullptr;
    XRecordContext _context = 0;
    int _shmMajor = -1;
    std::thread _thread;
    bool _working = false;
    std::atomic<double> _pixels{0};
};

struct Point {
    int x, y;
};

// A page: the clicks that reach it from the home menu (each followed by a wait), and what a child keeps
// doing there while it is measured, called once a frame with the frame's number.
struct Page {
    std::string name;
    std::vector<std::pair<Point, double>> path;
    std::function<void(int frame, const std::function<void(Point)>& click)> play;
};

constexpr Point kNowhere{600, 725};
constexpr Point kGrid{958, 712};
constexpr Point kGames{150, 732};
// A game's instruction panel, tapped away once it has come in.
constexpr Point kPanel{512, 384};

std::vector<std::pair<Point, double>> toGame(Point button) {
    return {{kGrid, 1500}, {kGames, 4500}, {button, 3500}, {kPanel, 2500}};
}

std::vector<Page> pages() {
    auto nothing = [](int, const std::function<void(Point)>&) {};
    // Taps spread over the board, one every `every` frames, round after round.
    auto tapping = [](std::vector<Point> at, int every) {
        return [at, every](int frame, const std::function<void(Point)>& click) {
            if (frame % every == 0) click(at[static_cast<size_t>(frame / every) % at.size()]);
        };
    };
    return {
        {"wheel", toGame({510, 226}), nothing},
        {"toy_box", toGame({585, 525}),
         tapping({{225, 300}, {657, 288}, {400, 392}, {805, 312}, {562, 388}, {357, 300}, {712, 388}}, 20)},
        {"story_zoom",
         {{{150, 543}, 4500}, {{200, 300}, 3500}, {{288, 525}, 6000}},
         tapping({{300, 300}, {937, 205}}, 36)},
        {"frog_lake", toGame({315, 298}), nothing},
        {"pelmanism", toGame({120, 525}),
         tapping({{270, 220},
                  {430, 220},
                  {590, 220},
                  {750, 220},
                  {270, 380},
                  {430, 380},
                  {590, 380},
                  {750, 380},
                  {270, 538},
                  {430, 538},
                  {590, 538},
                  {750, 538}},
                 18)},
    };
}

void savePpm(const std::vector<uint32_t>& px, int w, int h, const std::string& name) {
    const char* dir = std::getenv("WINDOW_BENCH_SHOTS");
    if (!dir || !*dir || px.empty()) return;
    FILE* f = std::fopen((std::string(dir) + "/" + name + ".ppm").c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    for (uint32_t c : px) {
        unsigned char rgb[3] = {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                static_cast<unsigned char>(c)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

using Figures = std::map<std::string, double>;

Figures measure(const std::string& executable, const Page& page, const std::string& label) {
    CourseProcess course(executable, {}, screen().displayName(), {});
    VirtualScreen::Place place;
    for (double until = nowMs() + 15000; nowMs() < until && !place.window && course.running(); sleepMs(5))
        place = screen().findWindow(kTitle);
    if (!place.window) throw std::runtime_error("the window never came (" + course.howItEnded() + ")");
    auto click = [&](Point p) { screen().click(place.x + p.x, place.y + p.y); };
    // The intro tapped away, the home menu revealed.
    for (double until = nowMs() + 3000; nowMs() < until; sleepMs(40)) click(kNowhere);
    sleepMs(3000);
    int step = 0;
    for (const auto& [at, wait] : page.path) {
        click(at);
        sleepMs(wait);
        std::vector<uint32_t> px;
        if (std::getenv("WINDOW_PAGES_STEPS") && screen().grab(place, px))
            savePpm(px, place.width, place.height,
                    label + "-" + page.name + "-step" + std::to_string(++step));
    }
    if (!course.running()) throw std::runtime_error("the course " + course.howItEnded());

    pid_t server = serverPid();
    PresentedPixels presented;
    constexpr int kFrames = 24 * 8;
    std::vector<double> perFrame;
    double main0 = course.mainThreadCpuMs(), server0 = processCpuMs(server), pixels0 = presented.pixels();
    double lastMain = main0, lastServer = server0;
    double start = nowMs();
    for (int frame = 0; frame < kFrames; ++frame) {
        page.play(frame, click);
        sleepMs(start + (frame + 1) * kFrameMs - nowMs());
        double m = course.mainThreadCpuMs(), s = processCpuMs(server);
        perFrame.push_back(m - lastMain + s - lastServer);
        lastMain = m, lastServer = s;
    }
    double frames = (nowMs() - start) / kFrameMs;
    Figures f;
    f["main_ms"] = (lastMain - main0) / frames;
    f["xserver_ms"] = (lastServer - server0) / frames;
    f["frame_ms"] = f["main_ms"] + f["xserver_ms"];
    std::sort(perFrame.begin(), perFrame.end());
    f["frame_p95_ms"] = perFrame[static_cast<size_t>(0.95 * (perFrame.size() - 1))];
    if (presented.working())
        f["presented_pct"] = (presented.pixels() - pixels0) / frames / (place.width * place.height) * 100;
    std::vector<uint32_t> px;
    if (screen().grab(place, px)) savePpm(px, place.width, place.height, label + "-" + page.name);
    if (!course.running()) throw std::runtime_error("the course " + course.howItEnded());
    return f;
}

void runPage(benchmark::State& state, const std::string& executable, const Page& page,
             const std::string& label) {
    std::map<std::string, std::vector<double>> runs;
    for (auto _ : state) {
        Figures f;
        try {
            f = measure(executable, page, label);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        state.SetIterationTime(f["frame_ms"] / 1000);
        for (const auto& [k, x] : f) runs[k].push_back(x);
    }
    reportMedians(state, runs);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::pair<std::string, std::string>> builds = {
        {"built", std::string(COURSE_DIR) + "/tamble"}};
    if (const char* old = std::getenv("WINDOW_BENCH_BASELINE"); old && *old)
        builds.push_back({"baseline", old});
    int runs = 3;
    if (const char* n = std::getenv("WINDOW_BENCH_RUNS"); n && std::atoi(n) > 0) runs = std::atoi(n);
    try {
        screen();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_pages: %s\n", e.what());
        return 1;
    }
    // Pages outermost, so the two builds of a page are measured close together in time.
    for (const auto& page : pages())
        for (const auto& [label, executable] : builds)
            benchmark::RegisterBenchmark(("Page/" + page.name + "/" + label).c_str(),
                                         [page, executable, label](benchmark::State& state) {
                                             runPage(state, executable, page, label);
                                         })
                ->Iterations(runs)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
