/*
 * Reads a guide line into a GuideSpec, draws its path as a PNG and checks such a file against the
 * spec. Rendering and verification both take the curve from pathY, so a change to its shape
 * reaches the two together. They rely on the limits parse enforces: parts that do not overlap,
 * spans of at least two columns, and a path that stays within the picture's rows.
 */
#include "assetgen/Guide.hpp"

#include "assetgen/CairoUtil.hpp"
#include "assetgen/TableError.hpp"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {
// The size message in parse spells this number out, so the two must change together.
constexpr int kLargest = 4096;
}

GuideSpec GuideSpec::parse(const TableLine& line) {
    const auto bar = line.text.find('|');
    if (bar == std::string::npos) {
        throw TableError(line.where, "write '<file> <width> <height> <base> <lift> | <first>-<last> ...'");
    }
    const auto head = LineReader::words(line.text.substr(0, bar));
    const auto parts = LineReader::words(line.text.substr(bar + 1));
    if (head.size() != 5 || parts.empty()) {
        throw TableError(line.where, "write '<file> <width> <height> <base> <lift> | <first>-<last> ...'");
    }
    GuideSpec g;
    g.where = line.where;
    g.file = head[0];
    // The length test comes before substr so that size() - 4 cannot wrap, and it demands at least
    // one character before ".png". Two dots in a row are refused anywhere, even in "a..b.png".
    if (g.file.find("..") != std::string::npos || g.file.front() == '/' || g.file.size() < 5 ||
        g.file.substr(g.file.size() - 4) != ".png") {
        throw TableError(line.where, "a guide is a .png file below images/, not '" + g.file + "'");
    }
    g.width = LineReader::integer(head[1], line.where, "the width");
    g.height = LineReader::integer(head[2], line.where, "the height");
    g.base = LineReader::integer(head[3], line.where, "the base");
    g.lift = LineReader::integer(head[4], line.where, "the lift");
    if (g.width < 2 || g.width > kLargest || g.height < 2 || g.height > kLargest) {
        throw TableError(line.where, "a guide is 2 to 4096 pixels wide and high");
    }
    // The path runs between rows base - lift and base, so these limits keep each point on a real
    // row: height 40, base 30 and lift 20 use rows 10 to 30.
    if (g.base < 0 || g.base >= g.height || g.lift < 0 || g.lift > g.base) {
        throw TableError(line.where, "the path must stay inside the picture (0 <= lift <= base < height)");
    }
    // Starting at -1 lets the first part begin at column 0. Parts may touch but not share a
    // column: after 0-9, 10-19 is accepted and 9-19 is refused.
    int previous = -1;
    for (const auto& p : parts) {
        const auto dash = p.find('-');
        if (dash == std::string::npos) {
            throw TableError(line.where, "a part is '<first>-<last>', not '" + p + "'");
        }
        const int first = LineReader::integer(p.substr(0, dash), line.where, "a part's first column");
        const int last = LineReader::integer(p.substr(dash + 1), line.where, "a part's last column");
        // Two points at least, so the dot has somewhere to go before the marker.
        if (first <= previous || last <= first || last >= g.width) {
            throw TableError(line.where, "parts run left to right inside the picture, each over two columns or more");
        }
        g.parts.emplace_back(first, last);
        previous = last;
    }
    return g;
}

// Holds the file name and everything that shapes the picture but not where, so moving a line
// within its table leaves the string unchanged. Example: "guides/a.png:100x40:30:20:0-9".
std::string GuideSpec::canonical() const {
    std::string out = file + ":" + std::to_string(width) + "x" + std::to_string(height) + ":" +
                      std::to_string(base) + ":" + std::to_string(lift);
    for (const auto& [a, b] : parts) {
        out += ":" + std::to_string(a) + "-" + std::to_string(b);
    }
    return out;
}

int GuideSpec::pathY(int x, bool& marker) const {
    marker = false;
    for (const auto& [a, b] : parts) {
        if (x < a || x > b) {
            continue;
        }
        marker = x == b;
        // Goes from 0 on the first column to 1 on the last, giving half a sine wave. With base 30,
        // lift 20 and part 0-10, column 0 is at row 30, column 2 at 18, column 5 at 10, and column
        // 10 is back at 30 as the marker. The divisor is never zero for parsed specs, because last
        // is greater than first.
        const double t = static_cast<double>(x - a) / (b - a);
        return base - static_cast<int>(std::lround(lift * std::sin(t * 3.14159265358979323846)));
    }
    return -1;
}

void GuideRenderer::render(const GuideSpec& spec, const std::filesystem::path& png) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.width, spec.height));
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, so
    // that it sees the changes.
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < spec.height; ++y) {
        // Rows are stride bytes apart, which may exceed width * 4, so the offset is worked out in
        // bytes before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < spec.width; ++x) {
            row[x] = 0;
        }
    }
    for (int x = 0; x < spec.width; ++x) {
        bool marker = false;
        const int y = spec.pathY(x, marker);
        if (y < 0) {
            continue;
        }
        // Opaque pixels are the same premultiplied or not.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        row[x] = marker ? kMarker : kPath;
    }
    cairo_surface_mark_dirty(s.get());
    if (cairo_surface_write_to_png(s.get(), png.string().c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(png.string() + ": cannot write");
    }
}

void GuideRenderer::verify(const GuideSpec& spec, const std::filesystem::path& png) {
    SurfacePtr s(cairo_image_surface_create_from_png(png.string().c_str()));
    // On failure cairo returns a surface in an error state rather than null, so the status is
    // checked before the size or data is used.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(png.string() + ": not a readable PNG");
    }
    if (cairo_image_surface_get_width(s.get()) != spec.width ||
        cairo_image_surface_get_height(s.get()) != spec.height) {
        throw std::runtime_error(png.string() + ": not the size of its guide");
    }
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    std::size_t markers = 0;
    for (int x = 0; x < spec.width; ++x) {
        bool marker = false;
        const int expected = spec.pathY(x, marker);
        // Scans upwards from the bottom and judges the first coloured pixel it meets. Between
        // parts expected is -1, which no row equals, so any colour there fails.
        for (int y = spec.height - 1; y >= 0; --y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            // Drops the alpha byte and compares colour alone: kMarker 0xFFFF0000 becomes 0xFF0000.
            const std::uint32_t rgb = row[x] & 0xFFFFFF;
            if (rgb == 0) {
                continue;
            }
            if (y != expected || rgb != ((marker ? kMarker : kPath) & 0xFFFFFF)) {
                throw std::runtime_error(png.string() + ": column " + std::to_string(x) + " is not as drawn");
            }
            markers += marker ? 1 : 0;
            break;
        }
    }
    // A column without colour passes the loop silently, so a missing marker is caught here: parts
    // 0-9 and 12-20 must yield two.
    if (markers != spec.parts.size()) {
        throw std::runtime_error(png.string() + ": " + std::to_string(markers) + " markers for " +
                                 std::to_string(spec.parts.size()) + " parts");
    }
}

}  // namespace assetgen
