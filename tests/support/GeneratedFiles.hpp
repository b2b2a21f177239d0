#pragma once

// Small media files that tests make for themselves with the ffmpeg command, kept between runs in the
// temporary folder. Test processes share them: a tree is built under a private name and renamed into
// place whole, so no test ever sees half of one.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace test_support {

inline void runFfmpeg(const std::string& arguments) {
    const std::string command = "ffmpeg -v error -y " + arguments;
    if (std::system(command.c_str()) != 0) throw std::runtime_error("ffmpeg failed: " + command);
}

// A stereo 44.1 kHz mp3 of a steady tone.
inline void writeTone(const std::filesystem::path& file, int ms, int frequency) {
    std::filesystem::create_directories(file.parent_path());
    runFfmpeg("-f lavfi -i 'sine=frequency=" + std::to_string(frequency) + ":duration=" +
              std::to_string(ms / 1000.0) + "' -ac 2 -ar 44100 -c:a libmp3lame '" + file.string() + "'");
}

// A small PNG of one colour.
inline void writePicture(const std::filesystem::path& file, const std::string& colour, int width,
                         int height) {
    std::filesystem::create_directories(file.parent_path());
    runFfmpeg("-f lavfi -i color=c=" + colour + ":s=" + std::to_string(width) + "x" + std::to_string(height) +
              " -frames:v 1 -pix_fmt rgb24 '" + file.string() + "'");
}

// The folder `name` in the temporary folder, made by `fill` the first time any test asks for it.
inline std::filesystem::path madeOnce(const std::string& name,
                                      const std::function<void(const std::filesystem::path&)>& fill) {
    const auto folder = std::filesystem::temp_directory_path() / name;
    if (std::filesystem::exists(folder / "complete")) return folder;
    const std::filesystem::path building = folder.string() + "." + std::to_string(::getpid());
    std::filesystem::remove_all(building);
    fill(building);
    std::filesystem::create_directories(building / "complete");
    std::error_code ec;
    std::filesystem::rename(building, folder, ec);
    if (ec) std::filesystem::remove_all(building);  // another test process was first
    return folder;
}

}  // namespace test_support
