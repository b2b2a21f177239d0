/*
 * Builds cairo paths from SVG path text or simple shapes, then paints them on a borrowed context.
 * Drawing takes two steps that share the context's current path: a shape call replaces that path,
 * and a fill, stroke or clip uses it up, so a shape needed twice has to be built twice. Clipping
 * rests on cairo's save and restore stack, so clip and unclip calls must nest properly with any
 * saves the drawings make themselves. Malformed path text and glyphs without ink throw, which
 * stops a faulty picture from being drawn unnoticed.
 */
#include "assetgen/DrawingKit.hpp"

#include "assetgen/CairoUtil.hpp"
#include "assetgen/PictureRenderer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// Splits SVG path data into commands and numbers.
struct PathReader {
    // Held by reference, so the string must outlive the reader.
    const std::string& text;
    std::size_t at = 0;

    void skip() {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ','))
            ++at;
    }
    // On false, `c` keeps its old value; `path` relies on this to repeat a command.
    bool command(char& c) {
        skip();
        if (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) {
            c = text[at++];
            return true;
        }
        return false;
    }
    // Looks at one character only: a lone "-" passes here and then throws in `number`.
    bool hasNumber() {
        skip();
        return at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '-' ||
                                    text[at] == '+' || text[at] == '.');
    }
    // `strtod` stops where the number ends, so "10-5" reads as 10 and then -5 with no separator
    // between them.
    double number() {
        skip();
        const char* begin = text.c_str() + at;
        char* end = nullptr;
        const double value = std::strtod(begin, &end);
        if (end == begin) throw std::runtime_error("bad path data near '" + text.substr(at, 12) + "'");
        at += static_cast<std::size_t>(end - begin);
        return value;
    }
};

}  // namespace

DrawingKit& DrawingKit::path(const std::string& svg) {
    cairo_new_path(_cr);
    PathReader in{svg};
    char command = 0;
    double x = 0, y = 0, startX = 0, startY = 0;
    // A number where a letter could stand repeats the last command. With `command` at 0, as at the
    // start, it ends the loop instead and is reported below.
    while (in.command(command) || (command && in.hasNumber())) {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        // Taken once per segment, so the control points and end of a relative curve all count from
        // the segment's start.
        const double ox = relative ? x : 0, oy = relative ? y : 0;
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                x = ox + in.number();
                y = oy + in.number();
                cairo_move_to(_cr, x, y);
                startX = x;
                startY = y;
                command = relative ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
                x = ox + in.number();
                y = oy + in.number();
                cairo_line_to(_cr, x, y);
                break;
            case 'H':
                x = ox + in.number();
                cairo_line_to(_cr, x, y);
                break;
            case 'V':
                y = oy + in.number();
                cairo_line_to(_cr, x, y);
                break;
            case 'C': {
                double p[6];
                for (int i = 0; i < 6; ++i) p[i] = (i % 2 ? oy : ox) + in.number();
                cairo_curve_to(_cr, p[0], p[1], p[2], p[3], p[4], p[5]);
                x = p[4];
                y = p[5];
                break;
            }
            case 'Q': {
                // From (0, 0) with control (30, 60) and end (60, 0), the cubic's control points
                // are (20, 40) and (40, 40). x and y must keep the start until the curve is added.
                const double qx = ox + in.number(), qy = oy + in.number();
                const double ex = ox + in.number(), ey = oy + in.number();
                // A quadratic curve is the cubic with its control points two thirds of the way to it.
                cairo_curve_to(_cr, x + 2.0 / 3 * (qx - x), y + 2.0 / 3 * (qy - y), ex + 2.0 / 3 * (qx - ex),
                               ey + 2.0 / 3 * (qy - ey), ex, ey);
                x = ex;
                y = ey;
                break;
            }
            case 'Z':
                cairo_close_path(_cr);
                // Cairo's current point also returns to the subpath's start, so a relative command
                // after Z counts from there.
                x = startX;
                y = startY;
                command = 0;
                break;
            default:
                throw std::runtime_error(std::string("path command '") + command + "' is not drawn");
        }
    }
    in.skip();
    if (in.at < svg.size()) throw std::runtime_error("bad path data near '" + svg.substr(in.at, 12) + "'");
    return *this;
}

// A unit circle under a scaled matrix. The matrix is restored before any stroke, so the outline
// keeps an even width; the path itself survives the restore. Neither radius may be 0, as cairo
// rejects such a scale.
DrawingKit& DrawingKit::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(_cr);
    cairo_save(_cr);
    cairo_translate(_cr, cx, cy);
    cairo_scale(_cr, rx, ry);
    cairo_arc(_cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(_cr);
    cairo_close_path(_cr);
    return *this;
}

DrawingKit& DrawingKit::rect(double x, double y, double w, double h, double corner) {
    cairo_new_path(_cr);
    if (corner > 0)
        CairoUtil::roundedRect(_cr, x, y, w, h, corner);
    else
        cairo_rectangle(_cr, x, y, w, h);
    return *this;
}

// The outline is centred on the edge: a width of 1.6 reaches 0.8 beyond the shape.
void DrawingKit::fill(std::uint32_t rgb, double outline, double shade) {
    CairoUtil::setColour(_cr, rgb);
    if (outline <= 0) {
        cairo_fill(_cr);
        return;
    }
    cairo_fill_preserve(_cr);
    stroke(CairoUtil::darker(rgb, shade), outline);
}

void DrawingKit::fillAlpha(std::uint32_t rgb, double alpha) {
    CairoUtil::setColour(_cr, rgb, alpha);
    cairo_fill(_cr);
}

// Leaves the dash pattern alone, so one set on the context by a caller applies here.
void DrawingKit::stroke(std::uint32_t rgb, double width, bool round) {
    CairoUtil::setColour(_cr, rgb);
    cairo_set_line_width(_cr, width);
    cairo_set_line_join(_cr, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(_cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_stroke(_cr);
}

void DrawingKit::clip() {
    // Saved before clipping, since cairo can only shrink a clip; restoring is what widens it
    // again. Other context state set in between, such as a dash or transform, is undone too.
    cairo_save(_cr);
    cairo_clip(_cr);
    ++_clips;
}

void DrawingKit::unclip() {
    // Without this check the restore could undo a save made by someone else.
    if (_clips == 0) throw std::logic_error("unclip without clip");
    cairo_restore(_cr);
    --_clips;
}

// Fits by the ink, not the font's line box, so glyphs with uneven margins still sit centred. Pango
// draws from the current point, so no path may be pending.
void DrawingKit::emoji(const std::string& glyph, double cx, double cy, double size) {
    LayoutPtr layout = CairoUtil::layout(_cr, glyph, PictureRenderer::kEmojiFont, 100, false);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0)
        throw std::runtime_error("the emoji '" + glyph + "' draws nothing");
    // The longer side decides: ink of 120 by 90 at size 60 scales by 0.5 to 60 by 45.
    const double scale = size / std::max(ink.width, ink.height);
    cairo_save(_cr);
    cairo_translate(_cr, cx, cy);
    cairo_scale(_cr, scale, scale);
    // Applied to the glyph first, though called last: the ink's centre moves to the origin, is
    // scaled there, then lands on (cx, cy).
    cairo_translate(_cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
    // The matrix has changed since the layout was made, so Pango has to be told before drawing.
    pango_cairo_update_layout(_cr, layout.get());
    pango_cairo_show_layout(_cr, layout.get());
    cairo_restore(_cr);
}

}  // namespace assetgen
