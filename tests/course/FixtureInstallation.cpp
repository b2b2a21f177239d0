#include "course/FixtureInstallation.hpp"

#include <filesystem>

namespace course_test {

namespace fs = std::filesystem;

std::string fixtureInstallation() {
    const fs::path built = COURSE_DIR, fixtures = COURSE_FIXTURES, made = FIXTURE_INSTALLATION;
    fs::remove_all(made);
    fs::create_directories(made / "assets" / "sounds");
    fs::create_symlink(built / "library.json", made / "library.json");
    for (const char* kind : {"images", "videos"})
        fs::create_directory_symlink(built / "assets" / kind, made / "assets" / kind);
    // The common sounds as they are; every fixture folder gets "page.mp3" to play.
    for (const auto& entry : fs::directory_iterator(built / "assets" / "sounds"))
        fs::create_symlink(entry.path(), made / "assets" / "sounds" / entry.path().filename());
    fs::create_directories(made / "externalSWF");
    fs::create_symlink(built / "externalSWF" / "root.json", made / "externalSWF" / "root.json");
    for (const auto& entry : fs::directory_iterator(fixtures / "externalSWF")) {
        const fs::path folder = entry.path().filename();
        fs::create_directory_symlink(entry.path(), made / "externalSWF" / folder);
        fs::create_directories(made / "assets" / "sounds" / folder);
        fs::create_symlink(built / "assets" / "sounds" / "cheer.mp3",
                           made / "assets" / "sounds" / folder / "page.mp3");
    }
    return made.string();
}

}  // namespace course_test
