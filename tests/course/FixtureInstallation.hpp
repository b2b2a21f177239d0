#pragma once

#include <string>

namespace course_test {

// An installation folder made of the built course (its library, pictures, videos, sounds and home movie,
// by link) and the fixture movies beside it, each fixture folder with a local sound "page.mp3". Made
// afresh on each call; returns its path.
std::string fixtureInstallation();

}  // namespace course_test
