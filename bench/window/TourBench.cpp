// The course in a real window on a virtual X server, clicked through one page of every kind and back home
// each time (the clicks found by walking the same installation headless first), measured from outside:
// resident memory at the home menu and after the tour, medians over WINDOW_BENCH_RUNS runs (3).
//
//   window_tour                  the tour, as a benchmark (and of WINDOW_BENCH_BASELINE, an earlier build's
//                                executable in its installation folder, when set)
//   window_tour --soak MINUTES   tours again and again for that long, resident memory printed every minute,
//                                then the curve's start, end and slope; it stops by itself
//
// WINDOW_TOUR_HOOK, when set, is a shell command run with "home PID" at the home menu and "after PID" once
// the tour's figures are taken, before the course is closed: a heap profiler attached at home and the
// course killed after the tour shows what the tour left behind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "CourseProcess.hpp"
#include "Medians.hpp"
#include "TourPlan.hpp"
#include "VirtualScreen.hpp"

using namespace window_bench;

namespace {

const char* const kTitle = "Letter Sounds N to Z";

void sleepMs(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

VirtualScreen& screen() {
    static VirtualScreen s;
    return s;
}

const std::vector<TourStop>& tour() {
    static std::vector<TourStop> t = planTour(COURSE_DIR);
    return t;
}

// A line of the course's /proc status in megabytes ("RssAnon", "RssFile", "RssShmem").
double statusMb(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    return 0;
}

void runHook(const char* moment, pid_t pid) {
    const char* hook = std::getenv("WINDOW_TOUR_HOOK");
    if (!hook || !*hook) return;
    std::string command = std::string(hook) + " " + moment + " " + std::to_string(pid);
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "window_tour: %s failed\n", command.c_str());
}

// With WINDOW_TOUR_SMAPS set, the mappings that hold the most resident memory, largest first.
void printLargestMappings(pid_t pid) {
    if (!std::getenv("WINDOW_TOUR_SMAPS")) return;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    std::vector<std::pair<double, std::string>> maps;
    std::string line, name;
    while (std::getline(in, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17)
            name = line;
        else if (line.rfind("Rss:", 0) == 0)
            maps.push_back({std::atof(line.c_str() + 4) / 1024.0, name});
    }
    std::sort(maps.rbegin(), maps.rend());
    for (size_t i = 0; i < maps.size() && i < 25; ++i)
        std::fprintf(stderr, "%8.1f MB  %s\n", maps[i].first, maps[i].second.c_str());
}

class TourSession {
public:
    explicit TourSession(const std::string& executable)
        : _process(executable, {}, screen().displayName(), {}) {
        double until = nowMs() + 15000;
        while (nowMs() < until && _process.running() && !_place.window) {
            _place = screen().findWindow(kTitle);
            sleepMs(5);
        }
        if (!_place.window) throw std::runtime_error("the window never came: " + _process.howItEnded());
        // The intro tapped away until it goes, then the home menu's reveal.
        for (int i = 0; i < 200; ++i) click(600, 725), sleepMs(20);
        sleepMs(3000);
    }
    CourseProcess& process() { return _process; }

    std::vector<uint32_t> grab() {
        std::vector<uint32_t> px;
        if (!screen().grab(_place, px)) {
            _place = screen().findWindow(kTitle);
            screen().grab(_place, px);
        }
        return px;
    }
    void click(int x, int y) { screen().click(_place.x + x, _place.y + y); }

    // Clicks and waits for the screen to change; clicked once more if it did not within two seconds (a
    // button that was still coming in). False when it never changed.
    bool clickAndWait(const TourClick& c) {
        if (c.opensSubMenu) {
            click(c.x, c.y);
            return true;
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            std::vector<uint32_t> before = grab();
            click(c.x, c.y);
            double until = nowMs() + 2000;
            while (nowMs() < until) {
                sleepMs(30);
                if (differs(grab(), before)) return true;
            }
        }
        return false;
    }
    // One page of the tour: there, a few seconds on it, and home again. False when a click took no effect.
    bool visit(const TourStop& stop) {
        bool ok = true;
        for (size_t i = 0; i < stop.clicks.size(); ++i) {
            ok = clickAndWait(stop.clicks[i]) && ok;
            bool last = i + 1 == stop.clicks.size();
            sleepMs(last                          ? 2500
                    : i + 2 == stop.clicks.size() ? 3000
                    : stop.clicks[i].opensSubMenu ? 800
                                                  : 1500);
        }
        return ok;
    }

private:
    static bool differs(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        if (a.size() != b.size() || a.empty()) return !a.empty();
        size_t differ = 0, cells = 0;
        for (size_t i = 0; i < a.size(); i += 61, ++cells) differ += ((a[i] ^ b[i]) & 0xE0E0E0) != 0;
        return differ * 5 > cells;  // a fifth of the window
    }

    CourseProcess _process;
    VirtualScreen::Place _place;
};

std::string built() {
    return std::string(COURSE_DIR) + "/tamble";
}

void tourRun(benchmark::State& state, const std::string& executable) {
    std::map<std::string, std::vector<double>> runs;
    for (auto _ : state) {
        TourSession s(executable);
        double home = s.process().residentMb();
        runs["rss_home_anon_mb"].push_back(statusMb(s.process().pid(), "RssAnon"));
        runs["rss_home_file_mb"].push_back(statusMb(s.process().pid(), "RssFile"));
        runHook("home", s.process().pid());
        int missed = 0;
        double t0 = nowMs();
        for (const TourStop& stop : tour()) {
            if (!s.visit(stop)) {
                ++missed;
                std::fprintf(stderr, "window_tour: a click on the way to %s took no effect\n",
                             stop.folder.c_str());
            }
        }
        state.SetIterationTime((nowMs() - t0) / 1000);
        double after = s.process().residentMb();
        runs["rss_after_anon_mb"].push_back(statusMb(s.process().pid(), "RssAnon"));
        runs["rss_after_file_mb"].push_back(statusMb(s.process().pid(), "RssFile"));
        runs["rss_after_shmem_mb"].push_back(statusMb(s.process().pid(), "RssShmem"));
        printLargestMappings(s.process().pid());
        runHook("after", s.process().pid());
        runs["rss_home_mb"].push_back(home);
        runs["rss_after_tour_mb"].push_back(after);
        runs["rss_growth_pct"].push_back((after / home - 1) * 100);
        runs["missed_pages"].push_back(missed);
    }
    reportMedians(state, runs);
    state.counters["tour_pages"] = static_cast<double>(tour().size());
}

int soak(double minutes) {
    TourSession s(built());
    std::vector<double> rss{s.process().residentMb()};
    std::printf("minute 0: %.1f MB\n", rss.back());
    std::fflush(stdout);
    double start = nowMs(), nextMinute = start + 60000;
    int tours = 0, missed = 0;
    while (nowMs() < start + minutes * 60000) {
        for (const TourStop& stop : tour()) {
            missed += !s.visit(stop);
            if (!s.process().running()) {
                std::printf("the course ended: %s\n", s.process().howItEnded().c_str());
                return 1;
            }
            while (nowMs() >= nextMinute) {
                rss.push_back(s.process().residentMb());
                std::printf("minute %zu: %.1f MB (tour %d, %s)\n", rss.size() - 1, rss.back(), tours + 1,
                            stop.kind.c_str());
                std::fflush(stdout);
                nextMinute += 60000;
            }
            if (nowMs() >= start + minutes * 60000) break;
        }
        ++tours;
    }
    // Least squares over the minutes after the first tour, in MB per hour.
    size_t from = std::min<size_t>(rss.size() - 1, 5);
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = from; i < rss.size(); ++i) {
        n += 1, sx += i, sy += rss[i], sxx += double(i) * i, sxy += i * rss[i];
    }
    double slope = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) * 60 : 0;
    std::printf(
        "soak: %zu minutes, %d tours, %d clicks without effect; resident %.1f MB at the start, "
        "%.1f MB at minute %zu, %.1f MB at the end, slope %.1f MB per hour from minute %zu on\n",
        rss.size() - 1, tours, missed, rss.front(), rss[from], from, rss.back(), slope, from);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::strcmp(argv[1], "--soak") == 0) {
            double minutes = std::atof(argv[2]);
            if (!(minutes > 0)) throw std::invalid_argument("--soak needs the minutes it lasts");
            tour();
            return soak(minutes);
        }
        tour();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_tour: %s\n", e.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    int runs = 3;
    if (const char* n = std::getenv("WINDOW_BENCH_RUNS"); n && std::atoi(n) > 0) runs = std::atoi(n);
    std::vector<std::pair<std::string, std::string>> variants{{"built", built()}};
    // An earlier build in its installation folder, toured with the same clicks.
    if (const char* old = std::getenv("WINDOW_BENCH_BASELINE"); old && *old)
        variants.push_back({"baseline", old});
    for (const auto& [name, executable] : variants)
        benchmark::RegisterBenchmark(("Tour/" + name).c_str(),
                                     [executable](benchmark::State& state) { tourRun(state, executable); })
            ->Iterations(runs)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
