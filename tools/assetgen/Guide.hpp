#pragma once

#include "assetgen/LineReader.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// A karaoke guide picture: the hidden path a sung line's dot follows. Over each part (a span of pixel
// columns) the path arcs up from `base` by `lift` pixels and comes down on the part's last column, which
// is its marker. One pixel per column: path points in pure blue, markers in pure red, nothing else drawn,
// and every other pixel fully transparent with no colour, so the picture reads back exactly as drawn.
struct GuideSpec {
    std::string file;  // below images/, e.g. "guides/karaoke-2.png"
    int width = 0;
    int height = 0;
    int base = 0;
    int lift = 0;
    std::vector<std::pair<int, int>> parts;  // first and last column of each part, left to right
    SourceRef where;

    // "<file> <width> <height> <base> <lift> | <first>-<last> ...", as guides.txt writes it.
    static GuideSpec parse(const TableLine& line);
    std::string canonical() const;
    // The column's path point (y), or -1 where nothing is drawn; whether it is a marker.
    int pathY(int x, bool& marker) const;
};

class GuideRenderer {
public:
    static constexpr std::uint32_t kPath = 0xFF0000FF;    // straight ARGB
    static constexpr std::uint32_t kMarker = 0xFFFF0000;

    static void render(const GuideSpec& spec, const std::filesystem::path& png);
    // Reads the file back: its size, and one marker per part on the path the guide describes.
    static void verify(const GuideSpec& spec, const std::filesystem::path& png);
};

}  // namespace assetgen
