#pragma once

#include <filesystem>

namespace course_test {

// A file or folder of the built course placed into a made installation: the course refuses symbolic links
// that lead out of its folder, so files are hard links (copies where the file system has none).
void mirror(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace course_test
