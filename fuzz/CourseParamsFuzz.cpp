// Real course movies whose component params are mutated, shown in the real course: the course is booted
// once on the headless host as the end-to-end tests do, then each input is written as a content movie,
// opened through the navigation service, played for a few seconds of the virtual clock and tapped at a
// few points, and the child is sent home again. Whatever the params say is refused or logged by the
// components themselves; nothing may crash, hang or leak.
//
// The installation is the one COURSE_INSTALLATION names (scripts/fuzz.sh points it at a full build's,
// with pictures and sounds), else the fuzz build's own (movies and library only). The custom mutator
// changes one value inside some "params" of the input, so most inputs stay well-formed movies that reach
// the components; now and then it mutates the bytes instead.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/CourseStart.hpp"
#include "course/CourseDriver.hpp"
#include "course/Mirror.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/core/Log.hpp"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using course_test::CourseDriver;
using course_test::mirror;
using orvo::vellix::utils::NavigationManager;

const char* const kMovie = "externalSWF/{Fuzz}/root.json";

// An installation of its own beside the built one: its library, home movie and assets, and the input.
struct Course {
    fs::path folder;
    std::unique_ptr<CourseDriver> driver;

    Course() {
        const fs::path built = CourseDriver::builtInstallation();
        folder = built.parent_path() / ("course-params-fuzz-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "externalSWF" / "{Fuzz}");
        mirror(built / app::CourseStart::LIBRARY, folder / app::CourseStart::LIBRARY);
        mirror(built / app::CourseStart::HOME_MOVIE, folder / app::CourseStart::HOME_MOVIE);
        if (fs::is_directory(built / "assets")) mirror(built / "assets", folder / "assets");
        CourseDriver::Options options;
        options.installation = folder.string();
        driver = std::make_unique<CourseDriver>(options);
        // The driver keeps every line for a test to read; over a million inputs that would only grow.
        platform::Log::setSink([](platform::LogLevel, std::string_view) {});
        driver->start();
        driver->skipIntro();
    }
    ~Course() {
        driver.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void run(const uint8_t* data, size_t size) {
        {
            std::ofstream out(folder / kMovie, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        // Time for the load (a movie that cannot be used sends the child home instead) and the play.
        NavigationManager::loadSWFWithPath(kMovie);
        driver->advanceMs(2500);
        // The same input taps the same points.
        uint64_t hash = 1469598103934665603ull;
        for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
        for (int k = 0; k < 4; ++k) {
            driver->tap(
                platform::Point{static_cast<double>(hash % 1024), static_cast<double>((hash >> 10) % 768)});
            hash = hash * 6364136223846793005ull + 1442695040888963407ull;
            driver->advanceMs(400);
        }
        if (driver->moviePath() != app::CourseStart::HOME_MOVIE) {
            NavigationManager::loadSWFWithPath(app::CourseStart::HOME_MOVIE);
            driver->waitForMovie(app::CourseStart::HOME_MOVIE, 3000);
        }
        driver->settle(500);
        driver->host().clearUncaughtErrors();
    }
};

// Every value inside a "params" object, the objects themselves included.
void collectParams(json& j, bool inParams, std::vector<json*>& out) {
    if (inParams) out.push_back(&j);
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) collectParams(value, inParams || key == "params", out);
    } else if (j.is_array()) {
        for (auto& value : j) collectParams(value, inParams, out);
    }
}

void collectStrings(const json& j, std::vector<std::string>& out) {
    if (j.is_string()) out.push_back(j.get<std::string>());
    if (j.is_structured())
        for (const auto& value : j) collectStrings(value, out);
}

void mutateValue(json& v, std::minstd_rand& rng, const std::vector<std::string>& strings) {
    static const json extremes[] = {0,
                                    -1,
                                    1,
                                    std::numeric_limits<int>::max(),
                                    std::numeric_limits<int>::min(),
                                    4294967296LL,
                                    -1e300,
                                    1e300,
                                    0.5,
                                    -0.5,
                                    1e-300};
    static const json others[] = {"",      json::array(),     json::object(), true,          false,
                                  nullptr, "../library.json", "/etc/passwd",  "nothing.mp3", "nothing.png"};
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    switch (pick(8)) {
        case 0:
            v = extremes[pick(std::size(extremes))];
            return;
        case 1:
            v = others[pick(std::size(others))];
            return;
        case 2:
            if (!strings.empty()) v = strings[pick(strings.size())];
            return;
        default:
            break;
    }
    if (v.is_number_integer()) {
        const int64_t n = v.get<int64_t>();
        const int64_t deltas[] = {1, -1, 2, -2, 10, -10, 1000};
        v = pick(2) ? n + deltas[pick(std::size(deltas))] : -n;
    } else if (v.is_number()) {
        v = v.get<double>() * (pick(2) ? -1.0 : 1000.0);
    } else if (v.is_boolean()) {
        v = !v.get<bool>();
    } else if (v.is_string()) {
        std::string s = v.get<std::string>();
        const size_t size = s.size();
        s.resize(size + 16);
        s.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(s.data()), size, s.size()));
        v = pick(4) ? s : s + s + s + s;
    } else if (v.is_array() && !v.empty()) {
        const size_t at = pick(v.size());
        switch (pick(3)) {
            case 0:
                v.erase(at);
                break;
            case 1:
                v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), v[at]);
                break;
            default:
                for (int i = 0; i < 20; ++i) v.push_back(v[at]);
                break;
        }
    } else if (v.is_object() && !v.empty()) {
        auto it = v.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(pick(v.size())));
        v.erase(it);
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::minstd_rand rng(seed);
    if (rng() % 10 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    json movie = json::parse(data, data + size, nullptr, false);
    if (movie.is_discarded()) return LLVMFuzzerMutate(data, size, maxSize);
    std::vector<std::string> strings;
    collectStrings(movie, strings);
    for (unsigned k = 0, n = 1 + rng() % 3; k < n; ++k) {
        // Collected afresh: a mutation may have replaced what an earlier list pointed into.
        std::vector<json*> params;
        collectParams(movie, false, params);
        if (params.empty()) return LLVMFuzzerMutate(data, size, maxSize);
        mutateValue(*params[rng() % params.size()], rng, strings);
    }
    // A mutated text may not be UTF-8 any more: written with replacement characters rather than refused.
    const std::string text = movie.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Course course;
    course.run(data, size);
    return 0;
}
