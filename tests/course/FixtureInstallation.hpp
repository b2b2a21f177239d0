#pragma once

#include <filesystem>
#include <string>

#include "course/Mirror.hpp"

namespace course_test {

// An installation folder made of the built course (its library, pictures, videos, sounds and home movie,
// hard-linked) and the fixture movies beside it, each fixture folder with the local sounds "page.mp3",
// "tap.mp3" and "knock.mp3"; without the intro, its video folder is empty. Made afresh on each call; returns
// its path.
std::string fixtureInstallation(bool withIntro = true);

}  // namespace course_test
