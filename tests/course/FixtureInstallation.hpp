#pragma once

#include <filesystem>
#include <string>

namespace course_test {

// An installation folder made of the built course (its library, pictures, videos, sounds and home movie,
// hard-linked) and the fixture movies beside it, each fixture folder with the local sounds "page.mp3",
// "tap.mp3" and "knock.mp3"; without the intro, its video folder is empty. Made afresh on each call; returns
// its path.
std::string fixtureInstallation(bool withIntro = true);

// A file or folder of the built course placed into a made installation: the course refuses symbolic links
// that lead out of its folder, so files are hard links (copies where the file system has none).
void mirror(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace course_test
