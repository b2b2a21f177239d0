// atlas: draws every page of every movie of a built installation folder and checks each one.
//
//   atlas --course <installation folder> --out <folder> [--only <text>] [--settle-ms T]
//
// Boots the course on the headless host, opens each movie, lets every page settle (at most T ms of
// virtual time, 8000 by default), and writes one PNG a page and "index.html" into the out folder. Each
// finding (a text cut off by its field, a tappable object off the stage or under the bar, a named sound or
// picture that is missing, silent or blank, an error in the log) is printed as "<movie> page <n>: <what>";
// the exit status is 1 when there is any.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "atlas/CourseAtlas.hpp"

int main(int argc, char** argv) {
    atlas::CourseAtlas::Options options;
    bool ok = argc % 2 == 1;
    for (int i = 1; ok && i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--course")
            options.installation = value;
        else if (key == "--out")
            options.out = value;
        else if (key == "--only")
            options.only = value;
        else if (key == "--settle-ms")
            try {
                options.settleLimitMs = std::stod(value);
                ok = options.settleLimitMs > 0;
            } catch (const std::exception&) {
                ok = false;
            }
        else
            ok = false;
    }
    if (!ok || options.installation.empty() || options.out.empty()) {
        std::cerr
            << "usage: atlas --course <installation folder> --out <folder> [--only <text>] [--settle-ms T]\n";
        return 2;
    }
    if (!std::filesystem::is_regular_file(std::filesystem::path(options.installation) / "externalSWF" /
                                          "root.json")) {
        std::cerr << "atlas: " << options.installation << " holds no home movie (externalSWF/root.json)\n";
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    std::vector<atlas::PageRecord> pages;
    try {
        pages = atlas::CourseAtlas(options).run();
    } catch (const std::exception& e) {
        std::cerr << "atlas: " << e.what() << "\n";
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const std::string index = (std::filesystem::path(options.out) / "index.html").string();
    atlas::writeIndex(index, pages, seconds);
    size_t problems = 0, unsettled = 0;
    for (const auto& page : pages) {
        for (const auto& problem : page.problems) {
            std::cerr << page.movie << " page " << page.page << ": " << problem << "\n";
            ++problems;
        }
        if (!page.settled) ++unsettled;
    }
    std::cout << "atlas: " << pages.size() << " pages drawn in " << seconds << " s, " << unsettled
              << " still moving when drawn, " << problems << " findings; " << index << "\n";
    return problems ? 1 : 0;
}
