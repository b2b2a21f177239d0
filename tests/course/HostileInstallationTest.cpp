#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "course/FixtureInstallation.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"

namespace course_test {
namespace {

namespace fs = std::filesystem;

// Files of the made installation are hard links into the build: each is unlinked before it is written,
// so the built course itself is never touched.
void write(const fs::path& file, const std::string& text) {
    fs::remove(file);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A folder beside the installation, for what a link or a playlist leads to outside it.
fs::path outside() {
    fs::path folder = fs::path(FIXTURE_INSTALLATION + std::string("-outside-") + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder;
}

// Moves the file or folder out of the installation and leaves a symbolic link to it in its place.
void linkFromOutside(const fs::path& inside) {
    fs::path away = outside() / inside.filename();
    fs::remove_all(away);
    fs::copy(inside, away, fs::copy_options::recursive);
    fs::remove_all(inside);
    fs::create_symlink(away, inside);
}

// An HLS playlist whose one segment is a copy of `media` outside the installation.
std::string playlistOf(const fs::path& media) {
    fs::path away = outside() / ("segment" + media.extension().string());
    fs::copy_file(media, away, fs::copy_options::overwrite_existing);
    return "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n" + away.string() + "\n#EXT-X-ENDLIST\n";
}

std::string nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) open += R"({"kind": "clip", "children": [)", close += "]}";
    return R"({"documentClass": "vu.tamble.swf.SWF", "children": [)" + open + close + "]}";
}

std::string libraryClass(const fs::path& library) {
    std::ifstream in(library);
    return nlohmann::json::parse(in).value("documentClass", "");
}

// What the course's executable says and returns when started headless on an installation.
struct Outcome {
    int status = -1;
    std::vector<std::string> lines;
};

Outcome runCourse(const fs::path& installation) {
    const fs::path exe = fs::path(CourseDriver::builtInstallation()) / "tamble";
    const std::string command = "'" + exe.string() + "' --course '" + installation.string() + "' --shot '" +
                                (outside() / "shot.png").string() + "' --ms 200 2>&1 >/dev/null";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    std::string text;
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        outcome.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return outcome;
}

// A course that cannot start says why in one line on standard error and fails, instead of opening an empty
// window.
TEST(HostileInstallation, ACourseThatCannotStartSaysSoInOneLine) {
    struct Case {
        const char* damage;
        std::function<void(const fs::path&)> apply;
        const char* said;
    };
    const Case cases[] = {
        {"library.json missing", [](const fs::path& c) { fs::remove(c / "library.json"); },
         "library.json is missing"},
        {"library.json a folder",
         [](const fs::path& c) {
             fs::remove(c / "library.json");
             fs::create_directories(c / "library.json" / "symbols");
         },
         "library.json is not a regular file"},
        {"library.json cut short", [](const fs::path& c) { write(c / "library.json", R"({"symbols": {)"); },
         "library.json cannot be used"},
        {"library.json without symbols",
         [](const fs::path& c) {
             write(c / "library.json",
                   R"({"documentClass": ")" + libraryClass(c / "library.json") + R"(", "symbols": {}})");
         },
         "library.json has no symbols"},
        {"library.json linked from outside", [](const fs::path& c) { linkFromOutside(c / "library.json"); },
         "leads out of the installation folder through a link"},
        {"home movie missing", [](const fs::path& c) { fs::remove(c / "externalSWF" / "root.json"); },
         "externalSWF/root.json cannot be used"},
        {"home movie a folder",
         [](const fs::path& c) {
             fs::remove(c / "externalSWF" / "root.json");
             fs::create_directories(c / "externalSWF" / "root.json");
         },
         "externalSWF/root.json\" is not a regular file"},
        {"home movie with a number out of range",
         [](const fs::path& c) { write(c / "externalSWF" / "root.json", R"({"frameRate": 1e400})"); },
         "externalSWF/root.json: /frameRate: expected well-formed JSON"},
        {"home movie of 28 KB of nested lists",
         [](const fs::path& c) {
             write(c / "externalSWF" / "root.json", R"({"comment": )" + std::string(28000, '[') + "}");
         },
         "expected lists and objects nested at most"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        const fs::path course = fixtureInstallation();
        c.apply(course);
        Outcome outcome = runCourse(course);
        EXPECT_NE(outcome.status, 0);
        EXPECT_EQ(outcome.lines.size(), 1u);
        const std::string said = outcome.lines.empty() ? std::string() : outcome.lines[0];
        EXPECT_NE(said.find(c.said), std::string::npos) << ::testing::PrintToString(outcome.lines);
    }
}

// Hostile files inside a course that starts: each is refused and logged where it is met, and the course
// goes on.
class HostileFiles : public CourseTest {
protected:
    void SetUp() override {}
    void boot(const std::function<void(const fs::path&)>& damage) {
        const fs::path course = fixtureInstallation();
        damage(course);
        CourseDriver::Options o;
        o.installation = course.string();
        // One course at a time: the case before is torn down first.
        if (driver)
            for (const auto& error : driver->uncaughtErrors()) ADD_FAILURE() << "uncaught: " << error;
        driver.reset();
        driver = std::make_unique<CourseDriver>(o);
    }
    bool logged(const std::string& level, const std::vector<std::string>& words) const {
        return std::any_of(driver->trace().begin(), driver->trace().end(), [&](const std::string& line) {
            if (line.rfind(level + ": ", 0) != 0) return false;
            return std::all_of(words.begin(), words.end(),
                               [&](const std::string& w) { return line.find(w) != std::string::npos; });
        });
    }
    std::string trace() const { return ::testing::PrintToString(driver->trace()); }
};

// A content movie that cannot be used is logged with its file and the JSON pointer at fault; the child is
// sent home and the course keeps running.
TEST_F(HostileFiles, AContentMovieThatCannotBeUsedSendsTheChildHome) {
    const fs::path pages = fs::path("externalSWF") / "{Pages}" / "root.json";
    struct Case {
        const char* damage;
        std::function<void(const fs::path&)> apply;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"5000 clips inside clips",
         [&](const fs::path& c) { write(c / pages, nested(5000)); },
         {"externalSWF/{Pages}/root.json", "/children/0/children/0", "nested at most 100 deep"}},
        {"40 clips inside clips",
         [&](const fs::path& c) { write(c / pages, nested(40)); },
         {"externalSWF/{Pages}/root.json", "/children/0/children/0", "clips nested at most 32 deep"}},
        {"28 KB of nested lists",
         [&](const fs::path& c) { write(c / pages, std::string(28000, '[')); },
         {"externalSWF/{Pages}/root.json", "/0/0/0", "nested at most"}},
        {"a frame rate of 1e400",
         [&](const fs::path& c) { write(c / pages, R"({"frameRate": 1e400})"); },
         {"externalSWF/{Pages}/root.json: /frameRate: expected well-formed JSON", "1e400"}},
        {"its folder linked from outside",
         [&](const fs::path& c) { linkFromOutside((c / pages).parent_path()); },
         {"{Pages}", "through a link"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        boot(c.apply);
        startAtHome();
        EXPECT_FALSE(driver->open(movie("{Pages}"), 3000));
        driver->settle();
        EXPECT_EQ(driver->moviePath(), home());
        EXPECT_TRUE(logged("error", c.logged)) << trace();
    }
}

// A page sound that is a playlist, or a link, is not played from wherever it leads; a warning names it.
TEST_F(HostileFiles, ASoundThatLeadsOutsideIsNotPlayedAndIsNamedInAWarning) {
    const fs::path sound = fs::path("assets") / "sounds" / "{Pages}" / "page.mp3";
    struct Case {
        const char* damage;
        std::function<void(const fs::path&)> apply;
        std::vector<std::string> warned;
    };
    const Case cases[] = {
        {"an HLS playlist saved as mp3",
         [&](const fs::path& c) { write(c / sound, playlistOf(c / sound)); },
         {"Asset not loaded", "{Pages}/page.mp3"}},
        {"a link to a sound outside",
         [&](const fs::path& c) { linkFromOutside(c / sound); },
         {"page.mp3", "through a link"}},
        {"missing",
         [&](const fs::path& c) { fs::remove(c / sound); },
         {"Asset not loaded", "{Pages}/page.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        boot(c.apply);
        startAtHome();
        if (!driver->open(movie("{Pages}"))) {
            ADD_FAILURE() << "the page does not open";
            continue;
        }
        driver->clearSounds();
        orvo::vellix::utils::AudioManager::loadSound("page.mp3");
        driver->settle(500);
        EXPECT_EQ(driver->soundsStarted(), std::vector<std::string>{});
        EXPECT_TRUE(logged("warning", c.warned)) << trace();
    }
}

// A picture linked from outside is not read from there: it is logged with its path, and the page around it
// still shows.
TEST_F(HostileFiles, APictureLinkedFromOutsideIsNamedAndItsPageStillShows) {
    const fs::path picture = fs::path("assets") / "images" / "hostile.png";
    boot([&](const fs::path& c) {
        write(c / "externalSWF" / "{Pages}" / "root.json",
              R"({"documentClass": "vu.tamble.swf.SWF", "children": [
            {"kind": "instance", "class": "vu.tamble.props.SWFProps", "name": "props"},
            {"kind": "bitmap", "name": "picture", "image": "assets/images/hostile.png"}]})");
        fs::copy_file(c / "assets" / "images" / "words" / "acrobat.png", c / picture);
        linkFromOutside(c / picture);
    });
    startAtHome();
    EXPECT_TRUE(driver->open(movie("{Pages}")));
    EXPECT_EQ(driver->moviePath(), movie("{Pages}"));
    EXPECT_TRUE(logged("error", {"assets/images/hostile.png", "through a link"})) << trace();
}

// An intro that cannot be played is skipped: the home movie comes by itself, at once, instead of a plain
// screen until someone taps.
TEST_F(HostileFiles, AnIntroThatCannotBePlayedIsSkipped) {
    const fs::path intro = fs::path("assets") / "videos" / "intro.mp4";
    struct Case {
        const char* damage;
        std::function<void(const fs::path&)> apply;
    };
    const Case cases[] = {
        {"missing", [&](const fs::path& c) { fs::remove(c / intro); }},
        {"not a video", [&](const fs::path& c) { write(c / intro, std::string(4096, 'x')); }},
        {"an HLS playlist", [&](const fs::path& c) { write(c / intro, playlistOf(c / intro)); }},
        {"a link to a video outside", [&](const fs::path& c) { linkFromOutside(c / intro); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        boot(c.apply);
        driver->start();
        EXPECT_TRUE(driver->waitFor([&] { return driver->movie() != nullptr; }, 2000));
        EXPECT_EQ(driver->moviePath(), home());
        EXPECT_TRUE(driver->document()->visible());
    }
}

}  // namespace
}  // namespace course_test
