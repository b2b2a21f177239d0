#include "course/FixtureInstallation.hpp"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "course/CourseDriver.hpp"

namespace course_test {

namespace fs = std::filesystem;

namespace {

// One folder per test process, since the tests run in parallel; gone when the process ends.
struct Folder {
    fs::path path = fs::path(FIXTURE_INSTALLATION + std::string("-") + std::to_string(getpid()));
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

std::string fixtureInstallation(bool withIntro) {
    static Folder folder;
    const fs::path built = CourseDriver::builtInstallation(), fixtures = COURSE_FIXTURES, made = folder.path;
    fs::remove_all(made);
    fs::create_directories(made / "assets" / "sounds");
    mirror(built / "library.json", made / "library.json");
    mirror(built / "assets" / "images", made / "assets" / "images");
    if (withIntro)
        mirror(built / "assets" / "videos", made / "assets" / "videos");
    else
        fs::create_directories(made / "assets" / "videos");
    // The common sounds as they are; every fixture folder gets "page.mp3" to play.
    for (const auto& entry : fs::directory_iterator(built / "assets" / "sounds"))
        mirror(entry.path(), made / "assets" / "sounds" / entry.path().filename());
    fs::create_directories(made / "externalSWF");
    mirror(built / "externalSWF" / "root.json", made / "externalSWF" / "root.json");
    for (const auto& entry : fs::directory_iterator(fixtures / "externalSWF")) {
        const fs::path folder = entry.path().filename();
        mirror(entry.path(), made / "externalSWF" / folder);
        fs::create_directories(made / "assets" / "sounds" / folder);
        mirror(built / "assets" / "sounds" / "cheer.mp3", made / "assets" / "sounds" / folder / "page.mp3");
        // Two short ones for the components that play a sound of their own.
        mirror(built / "assets" / "sounds" / "correct.mp3", made / "assets" / "sounds" / folder / "tap.mp3");
        mirror(built / "assets" / "sounds" / "wrong.mp3", made / "assets" / "sounds" / folder / "knock.mp3");
    }
    return made.string();
}

}  // namespace course_test
