// The course in a real window on a virtual X server, measured from outside as a person meets it: the time
// from starting the program to the first home-menu frame on screen (the intro tapped away as soon as it
// listens), resident memory at the home menu and after a unit and a lesson, processor time per frame while
// the home menu reveals and at rest with the pointer in the window, the time from a click to the next
// menu on screen, and from a click to the first buffer with its sound in the audio device (the demo page's
// button, which plays a sound from the installation).
//
// Each figure is taken for the course as built and, when WINDOW_BENCH_BASELINE names the executable of an
// earlier build (in its installation folder), for that build too, so the two can be read side by side.
// Variants with SDL_RENDER_DRIVER set show the other ways of presenting on the same machine. Pictures of
// each menu at rest are compared with the first variant's; `*_pixels_off` counts the pixels that differ
// by more than a rounding. WINDOW_BENCH_SHOTS names a folder for those pictures (PPM). WINDOW_BENCH_RUNS
// sets the runs per variant (3); each counter is the median of its runs. `*_main_cpu_ms` is the main
// thread's processor time over the same span as the figure beside it: the rest of that span is waiting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
const char* const kDemoTitle = "Letter Sounds N to Z (demo page)";
constexpr double kFrameMs = 1000.0 / 24;
constexpr double kRevealMs = 2000;

struct Point {
    int x, y;
};
// Stage points: somewhere a tap does nothing (the sheet under the hills), the first unit, its first lesson,
// and the demo page's button.
constexpr Point kNowhere{600, 725};
constexpr Point kRestingPointer{512, 640};
constexpr Point kUnitOne{90, 240};
constexpr Point kLessonOne{190, 240};
constexpr Point kDemoButton{810, 610};

void sleepMs(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

// The screen seen coarsely: one pixel from the middle of every 16 by 16 block.
struct Look {
    std::vector<uint32_t> cells;
    static Look of(const std::vector<uint32_t>& px, int w, int h) {
        Look l;
        for (int y = 8; y < h; y += 16)
            for (int x = 8; x < w; x += 16) l.cells.push_back(px[static_cast<size_t>(y) * w + x]);
        return l;
    }
};

bool near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

// The blocks in which every one of `looks` shows the same: the menus' common background.
std::vector<size_t> common(const std::vector<const Look*>& looks) {
    std::vector<size_t> blocks;
    for (size_t i = 0; i < looks.front()->cells.size(); ++i) {
        bool same = true;
        for (const Look* l : looks) same = same && near(l->cells[i], looks.front()->cells[i], 24);
        if (same) blocks.push_back(i);
    }
    return blocks;
}

// The share of `blocks` that look as in `ref`.
double likeness(const Look& now, const Look& ref, const std::vector<size_t>& blocks) {
    if (now.cells.size() != ref.cells.size() || blocks.empty()) return 0;
    size_t same = 0;
    for (size_t i : blocks) same += near(now.cells[i], ref.cells[i], 24);
    return static_cast<double>(same) / blocks.size();
}

// Of the blocks where `from` and `to` differ, the share no longer showing `from`.
double departure(const Look& now, const Look& from, const Look& to) {
    size_t differ = 0, left = 0;
    for (size_t i = 0; i < from.cells.size() && i < now.cells.size() && i < to.cells.size(); ++i) {
        if (near(from.cells[i], to.cells[i], 24)) continue;
        ++differ;
        left += !near(now.cells[i], from.cells[i], 24);
    }
    return differ ? static_cast<double>(left) / differ : 0;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    Look look() const { return Look::of(pixels, width, height); }
};

size_t pixelsOff(const Picture& a, const Picture& b) {
    if (a.pixels.size() != b.pixels.size()) return std::max(a.pixels.size(), b.pixels.size());
    size_t off = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) off += !near(a.pixels[i], b.pixels[i], 6);
    return off;
}

void savePpm(const Picture& p, const std::string& name) {
    const char* dir = std::getenv("WINDOW_BENCH_SHOTS");
    if (!dir || !*dir || p.pixels.empty()) return;
    std::string path = std::string(dir) + "/" + name + ".ppm";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", p.width, p.height);
    for (uint32_t c : p.pixels) {
        unsigned char rgb[3] = {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                static_cast<unsigned char>(c)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

struct Variant {
    std::string name;
    std::string executable;
    std::vector<std::pair<std::string, std::string>> env;
};

// The menus at rest as the first variant showed them, and the blocks of their common background: the home
// menu's first frame already shows that background, while its buttons come one by one.
struct References {
    Picture home, unit, lesson;
    std::vector<size_t> background;
};

VirtualScreen& screen() {
    static VirtualScreen s;
    return s;
}

// One running course and what is needed to act on it and look at it.
class Session {
public:
    Session(const Variant& v, std::vector<std::string> args, const char* title)
        : _title(title), _process(v.executable, std::move(args), screen().displayName(), v.env) {}

    CourseProcess& process() { return _process; }

    // Waits for the window; false when it never came.
    bool waitForWindow(double timeoutMs = 15000) {
        double until = nowMs() + timeoutMs;
        while (nowMs() < until && _process.running()) {
            _place = screen().findWindow(_title);
            if (_place.window) return true;
            sleepMs(1);
        }
        return false;
    }
    Picture grab() {
        Picture p;
        // A window that was made again (as some renderers do when they start) is looked for afresh.
        if (!screen().grab(_place, p.pixels)) {
            _place = screen().findWindow(_title);
            if (!screen().grab(_place, p.pixels)) return p;
        }
        p.width = _place.width, p.height = _place.height;
        return p;
    }
    void click(Point stage) { screen().click(_place.x + stage.x, _place.y + stage.y); }
    void pointAt(Point stage) { screen().movePointer(_place.x + stage.x, _place.y + stage.y); }

    // Polls the screen until `done` holds; the time it first held, or nullopt after the timeout.
    std::optional<double> watch(const std::function<bool(const Look&)>& done, double timeoutMs,
                                const std::function<void()>& meanwhile = nullptr) {
        double until = nowMs() + timeoutMs;
        while (nowMs() < until) {
            double at = nowMs();
            Picture p = grab();
            if (!p.pixels.empty() && done(p.look())) return at;
            if (meanwhile) meanwhile();
        }
        return std::nullopt;
    }
    // Waits until two looks 400 ms apart are the same (or the timeout), and returns the picture.
    Picture atRest(double timeoutMs = 8000) {
        double until = nowMs() + timeoutMs;
        Picture last = grab();
        while (nowMs() < until) {
            sleepMs(400);
            Picture next = grab();
            if (pixelsOff(next, last) == 0) return next;
            last = std::move(next);
        }
        return last;
    }

private:
    const char* _title;
    CourseProcess _process;
    VirtualScreen::Place _place;
};

// Taps the intro away until the home menu's background is on screen; the time it appeared.
std::optional<double> openHome(Session& s, const References* ref) {
    double lastTap = 0;
    auto tap = [&] {
        if (nowMs() - lastTap < 20) return;
        s.click(kNowhere);
        lastTap = nowMs();
    };
    if (ref) {
        Look home = ref->home.look();
        return s.watch([&](const Look& l) { return likeness(l, home, ref->background) >= 0.9; }, 15000, tap);
    }
    // No picture of the home menu yet: tap for a while, then take what rests.
    double until = nowMs() + 4000;
    while (nowMs() < until) tap(), sleepMs(20);
    return nowMs();
}

References calibrate(const Variant& v) {
    Session s(v, {}, kTitle);
    if (!s.waitForWindow()) throw std::runtime_error(v.name + ": the course's window never came");
    openHome(s, nullptr);
    References r;
    r.home = s.atRest();
    s.click(kUnitOne);
    r.unit = s.atRest();
    s.click(kLessonOne);
    r.lesson = s.atRest();
    Look home = r.home.look(), unit = r.unit.look(), lesson = r.lesson.look();
    r.background = common({&home, &unit, &lesson});
    savePpm(r.home, "reference-home");
    savePpm(r.unit, "reference-unit");
    savePpm(r.lesson, "reference-lesson");
    return r;
}

std::optional<References>& references() {
    static std::optional<References> r;
    return r;
}

using Figures = std::map<std::string, double>;

void courseRun(const Variant& v, const References& ref, Figures& f) {
    Session s(v, {}, kTitle);
    if (!s.waitForWindow())
        throw std::runtime_error("the window never came (the course " + s.process().howItEnded() + ")");
    f["window_ms"] = nowMs() - s.process().startedAt();
    Look home = ref.home.look(), unit = ref.unit.look(), lesson = ref.lesson.look();
    auto homeAt = openHome(s, &ref);
    if (!homeAt) {
        savePpm(s.grab(), v.name + "-no-home");
        throw std::runtime_error("the home menu never came (the course " + s.process().howItEnded() + ")");
    }
    f["start_ms"] = *homeAt - s.process().startedAt();
    // The main thread's own work in that time; the rest is waiting (for the processor, the X server, disk).
    f["start_main_cpu_ms"] = s.process().mainThreadCpuMs();

    // The reveal: the buttons come one by one over its first two seconds.
    double main0 = s.process().mainThreadCpuMs(), all0 = s.process().processCpuMs();
    double t0 = nowMs();
    sleepMs(*homeAt + kRevealMs - nowMs());
    double span = nowMs() - t0;
    f["reveal_main_ms_per_frame"] = (s.process().mainThreadCpuMs() - main0) / (span / kFrameMs);
    f["reveal_process_core_pct"] = (s.process().processCpuMs() - all0) / span * 100;

    Picture homeRest = s.atRest();
    f["home_pixels_off"] = static_cast<double>(pixelsOff(homeRest, ref.home));
    savePpm(homeRest, v.name + "-home");
    f["rss_home_mb"] = s.process().residentMb();
    f["threads"] = s.process().threads();

    // At rest with the pointer in the window, over nothing that answers.
    s.pointAt(kRestingPointer);
    sleepMs(500);
    main0 = s.process().mainThreadCpuMs(), all0 = s.process().processCpuMs();
    t0 = nowMs();
    sleepMs(3000);
    span = nowMs() - t0;
    f["idle_main_core_pct"] = (s.process().mainThreadCpuMs() - main0) / span * 100;
    f["idle_process_core_pct"] = (s.process().processCpuMs() - all0) / span * 100;

    double cpu0 = s.process().mainThreadCpuMs();
    double clickAt = nowMs();
    s.click(kUnitOne);
    auto unitAt = s.watch([&](const Look& l) { return departure(l, home, unit) >= 0.5; }, 5000);
    if (!unitAt) throw std::runtime_error("the unit menu never came");
    f["click_to_movie_ms"] = *unitAt - clickAt;
    f["click_to_movie_main_cpu_ms"] = s.process().mainThreadCpuMs() - cpu0;
    Picture unitRest = s.atRest();
    f["unit_pixels_off"] = static_cast<double>(pixelsOff(unitRest, ref.unit));
    savePpm(unitRest, v.name + "-unit");

    cpu0 = s.process().mainThreadCpuMs();
    clickAt = nowMs();
    s.click(kLessonOne);
    auto lessonAt = s.watch([&](const Look& l) { return departure(l, unit, lesson) >= 0.5; }, 5000);
    if (!lessonAt) throw std::runtime_error("the lesson menu never came");
    f["click_to_lesson_ms"] = *lessonAt - clickAt;
    f["click_to_lesson_main_cpu_ms"] = s.process().mainThreadCpuMs() - cpu0;
    Picture lessonRest = s.atRest();
    f["lesson_pixels_off"] = static_cast<double>(pixelsOff(lessonRest, ref.lesson));
    savePpm(lessonRest, v.name + "-lesson");
    f["rss_after_lesson_mb"] = s.process().residentMb();
}

// The demo page's button: first press (the file is decoded) and later ones (it comes from the cache).
void soundRun(const Variant& v, Figures& f) {
    Session s(v, {"--demo"}, kDemoTitle);
    if (!s.waitForWindow()) throw std::runtime_error("the demo's window never came");
    double until = nowMs() + 10000;
    while (!s.process().audioFlowing() && nowMs() < until) sleepMs(5);
    sleepMs(1000);
    std::vector<double> later;
    for (int press = 0; press < 6; ++press) {
        // Silence first, so the sound heard is this press's.
        until = nowMs() + 5000;
        while (nowMs() - s.process().lastSoundAt() < 300 && nowMs() < until) sleepMs(10);
        s.process().listenForSound();
        double clickAt = nowMs();
        s.click(kDemoButton);
        while (s.process().soundArrivedAt() < 0 && nowMs() < clickAt + 3000) sleepMs(0.5);
        double heard = s.process().soundArrivedAt();
        if (heard < 0) throw std::runtime_error("no sound reached the device after a press");
        if (press == 0)
            f["click_to_sound_first_ms"] = heard - clickAt;
        else
            later.push_back(heard - clickAt);
    }
    std::sort(later.begin(), later.end());
    f["click_to_sound_ms"] = later[later.size() / 2];
}

void runVariant(benchmark::State& state, const Variant& v) {
    if (!references()) {
        state.SkipWithError("no reference pictures of the menus");
        return;
    }
    // Medians over the runs: other work on the machine makes single runs late.
    std::map<std::string, std::vector<double>> runs;
    int failed = 0;
    for (auto _ : state) {
        Figures f;
        // A run that fails (a course that crashed or hung) is counted and made again, twice at most.
        for (int attempt = 0;; ++attempt) {
            try {
                f.clear();
                courseRun(v, *references(), f);
                soundRun(v, f);
                break;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "window_bench: %s: %s\n", v.name.c_str(), e.what());
                ++failed;
                if (attempt == 2) {
                    state.SkipWithError(e.what());
                    return;
                }
            }
        }
        state.SetIterationTime(f["start_ms"] / 1000);
        for (const auto& [k, x] : f) runs[k].push_back(x);
    }
    reportMedians(state, runs);
    state.counters["failed_runs"] = failed;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<Variant> variants;
    std::string built = std::string(COURSE_DIR) + "/tamble";
    variants.push_back({"built", built, {}});
    variants.push_back({"built_renderer", built, {{"SDL_RENDER_DRIVER", "opengl"}}});
    if (const char* old = std::getenv("WINDOW_BENCH_BASELINE"); old && *old) {
        variants.push_back({"baseline", old, {}});
        variants.push_back({"baseline_software", old, {{"SDL_RENDER_DRIVER", "software"}}});
    }
    int runs = 3;
    if (const char* n = std::getenv("WINDOW_BENCH_RUNS"); n && std::atoi(n) > 0) runs = std::atoi(n);
    try {
        references() = calibrate(variants.front());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_bench: %s\n", e.what());
        return 1;
    }
    for (const auto& v : variants)
        benchmark::RegisterBenchmark(("Window/" + v.name).c_str(),
                                     [v](benchmark::State& state) { runVariant(state, v); })
            ->Iterations(runs)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
