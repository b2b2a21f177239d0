#pragma once

#include <string>
#include <vector>

namespace atlas {

// One page of one movie as the atlas saw it.
struct PageRecord {
    std::string movie;  // "externalSWF/{Unit 1}/root.json"
    int page = 0;       // 0: the movie did not open
    std::string png;    // file name inside the output folder; empty when nothing was drawn
    bool settled = true;
    std::vector<std::string> problems;
};

// Boots the course of an installation folder on the headless host as the application does, opens every
// movie it holds, lets each page's animations settle, draws it to a PNG and checks it: texts fit their
// fields, sentences begin with a capital, what answers taps can be reached and is a finger's size, words
// stand inside what they label, the open page player hides no writing, the files the movie names are there
// and hold something, and nothing went wrong in the log.
class CourseAtlas {
public:
    struct Options {
        std::string installation;
        std::string out;              // PNGs and "index.html"
        std::string only;             // when set, only movies whose path contains it
        double settleLimitMs = 8000;  // a page still moving then is drawn as it stands
        bool touchScreen = true;      // the course as a tablet runs it
    };

    explicit CourseAtlas(Options options);

    // Every movie of the installation folder, home first, then in path order.
    static std::vector<std::string> movies(const std::string& installation);

    std::vector<PageRecord> run();

private:
    Options _options;
};

// One HTML page with every drawn page and its findings, the findings listed first.
void writeIndex(const std::string& path, const std::vector<PageRecord>& pages, double seconds);

}  // namespace atlas
