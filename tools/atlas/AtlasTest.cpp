#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "atlas/CourseAtlas.hpp"
#include "course/CourseDriver.hpp"
#include "platform/render/PngFile.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// One second of mono MPEG audio whose frames carry no sound data: it decodes to silence.
void writeSilentMp3(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    const unsigned char header[4] = {0xFF, 0xFB, 0x90, 0xC0};  // layer III, 128 kbit/s, 44.1 kHz, mono
    const std::string rest(417 - sizeof header, '\0');
    for (int frame = 0; frame < 40; ++frame) {
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
    }
}

// The course refuses symbolic links that lead out of its folder: files are hard links (copies where the
// file system has none), folders are made afresh.
void place(const fs::path& from, const fs::path& to) {
    if (fs::is_directory(from)) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from))
            place(entry.path(), to / entry.path().filename());
        return;
    }
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (error) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The built course's library, pictures, sounds and home movie, hard-linked, with the fault movie beside
// them, a blank picture and a silent sound.
fs::path faultInstallation() {
    const fs::path built = course_test::CourseDriver::builtInstallation();
    const fs::path made = fs::path(ATLAS_FIXTURE_INSTALLATION + std::string("-") + std::to_string(getpid()));
    const std::string movie = "{Atlas Faults}";
    fs::remove_all(made);
    for (const char* kind : {"images", "sounds", "videos"}) {
        fs::create_directories(made / "assets" / kind);
        for (const auto& entry : fs::directory_iterator(built / "assets" / kind))
            place(entry.path(), made / "assets" / kind / entry.path().filename());
    }
    place(built / "library.json", made / "library.json");
    fs::create_directories(made / "externalSWF");
    place(built / "externalSWF" / "root.json", made / "externalSWF" / "root.json");
    place(fs::path(ATLAS_FIXTURES) / "externalSWF" / movie, made / "externalSWF" / movie);
    const std::vector<uint32_t> clear(64 * 64, 0);
    platform::PngFile::write((made / "assets" / "images" / "blank.png").string(), clear.data(), 64, 64);
    fs::create_directories(made / "assets" / "sounds" / movie / "Player");
    writeSilentMp3(made / "assets" / "sounds" / movie / "quiet.mp3");
    place(built / "assets" / "sounds" / "cheer.mp3", made / "assets" / "sounds" / movie / "page.mp3");
    place(built / "assets" / "sounds" / "cheer.mp3",
          made / "assets" / "sounds" / movie / "Player" / "page.mp3");
    return made;
}

std::vector<std::string> findings(const std::vector<atlas::PageRecord>& pages, int page) {
    for (const auto& record : pages)
        if (record.page == page) return record.problems;
    return {"(no record of page " + std::to_string(page) + ")"};
}

std::string described(const std::vector<atlas::PageRecord>& pages) {
    std::string text;
    for (const auto& record : pages) {
        text += "\n  " + record.movie + " page " + std::to_string(record.page) + ":";
        for (const auto& problem : record.problems) text += "\n    " + problem;
    }
    return text;
}

size_t countWith(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

class Atlas : public ::testing::Test {
protected:
    void SetUp() override {
        installation = faultInstallation();
        out = installation / "atlas";
    }
    // ATLAS_KEEP_FIXTURE=1 leaves the folder and its pictures for a look.
    void TearDown() override {
        if (!std::getenv("ATLAS_KEEP_FIXTURE")) fs::remove_all(installation);
    }
    fs::path installation, out;
};

// Each fault is found once, on the page that has it, and a button that is fine is not named.
TEST_F(Atlas, NamesEachFaultOnThePageThatHasIt) {
    atlas::CourseAtlas::Options options{installation.string(), out.string(), "{Atlas Faults}/root.json"};
    const auto pages = atlas::CourseAtlas(options).run();
    ASSERT_EQ(pages.size(), 2u) << described(pages);
    for (const auto& page : pages) EXPECT_EQ(page.movie, "externalSWF/{Atlas Faults}/root.json");

    const struct {
        int page;
        std::string finding;
    } expected[] = {
        {1, "text \"A sentence far too long for its field\" does not fit its field"},
        {1, "outside the stage"},
        {1, "under the bar"},
        {1, "\"nowhere.mp3\" is named but missing"},
        {1, "\"quiet.mp3\" is named but silent"},
        {1, "\"assets/images/blank.png\" is named but draws nothing"},
        {1, "\"assets/images/gone.png\" is named but missing"},
        {1, "the log says: error: "},
        {2, "text \"Too tall\" does not fit its field"},
    };
    for (const auto& e : expected) {
        const auto found = findings(pages, e.page);
        EXPECT_EQ(countWith(found, e.finding), 1u)
            << "page " << e.page << ": " << e.finding << "\n  found: " << ::testing::PrintToString(found);
    }
    EXPECT_EQ(findings(pages, 1).size(), 8u) << ::testing::PrintToString(findings(pages, 1));
    EXPECT_EQ(findings(pages, 2).size(), 1u) << ::testing::PrintToString(findings(pages, 2));
}

// What a teacher sends back, on a page with sounds, as a tablet shows it: each fault found once.
TEST_F(Atlas, FindsSmallLetterSentencesSmallTargetsLoneLabelsAndWritingUnderThePlayer) {
    atlas::CourseAtlas::Options options{installation.string(), out.string(), "{Atlas Faults}/Player"};
    const auto pages = atlas::CourseAtlas(options).run();
    ASSERT_EQ(pages.size(), 1u) << described(pages);
    const auto found = findings(pages, 1);
    for (const char* finding : {"text \"Hey! it's W!\" begins a sentence with a small letter (\"it\")",
                                "takes taps over only [100, 300, 40 x 40]", "the word \"cat\" stands beside",
                                "text \"Under the player\" lies under the open page player"})
        EXPECT_EQ(countWith(found, finding), 1u)
            << finding << "\n  found: " << ::testing::PrintToString(found);
    EXPECT_EQ(found.size(), 4u) << ::testing::PrintToString(found);
}

// Every page is drawn to its own picture, and the index page shows them with their findings.
TEST_F(Atlas, DrawsEveryPageAndIndexesThem) {
    atlas::CourseAtlas::Options options{installation.string(), out.string(), "{Atlas Faults}/root.json"};
    const auto pages = atlas::CourseAtlas(options).run();
    ASSERT_EQ(pages.size(), 2u) << described(pages);
    EXPECT_NE(pages[0].png, pages[1].png);
    for (const auto& page : pages) {
        auto picture = platform::PngFile::read((out / page.png).string());
        EXPECT_EQ(picture->width(), 1024);
        EXPECT_EQ(picture->height(), 768);
    }
    const fs::path index = out / "index.html";
    atlas::writeIndex(index.string(), pages, 1.0);
    std::ifstream in(index);
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& page : pages) EXPECT_THAT(html, HasSubstr("<img src=\"" + page.png + "\""));
    EXPECT_THAT(html, HasSubstr("text &quot;Too tall&quot; does not fit"));
}

}  // namespace
