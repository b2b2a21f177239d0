#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Geometry.hpp"

namespace platform {

struct GradientStop {
    double ratio;  // 0..1 along the gradient
    uint32_t rgb;
    double alpha = 1;
};

struct FillStyle {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    uint32_t rgb = 0;
    double alpha = 1;
    std::vector<GradientStop> stops;  // Linear and Radial
    Point from, to;                   // Linear: start and end point
    Point centre;                     // Radial: centre and radius
    double radius = 0;
};

struct LineStyle {
    double thickness = 0;  // 0 with `none` = no line
    uint32_t rgb = 0;
    double alpha = 1;
    bool nonScaling = false;  // drawn `thickness` pixels wide on the stage whatever the scale
    bool none = true;
};

struct PathSegment {
    enum class Op { Move, Line, Quad, Cubic, Close };
    Op op;
    Point p[3];  // Move/Line: p[0]; Quad: control p[0], end p[1]; Cubic: p[0], p[1], end p[2]
};

// One drawn item: a path with its fill and line, a bitmap placed in a rectangle, or a glyph run (emoji
// pictures) laid out in a box.
struct GraphicsItem {
    enum class Kind { Path, Image, Glyph };
    Kind kind = Kind::Path;
    FillStyle fill;
    LineStyle line;
    std::vector<PathSegment> segments;
    std::shared_ptr<const BitmapData> image;  // Image
    bool smooth = true;
    Rect box;          // Image and Glyph: where it is drawn
    std::string text;  // Glyph
    std::string font;  // Glyph
    double size = 0;   // Glyph: font size in pixels
};

// A vector drawing recorded as commands, drawn by the renderer, measured and hit-tested here.
// Every change starts or extends an item: beginFill or lineStyle starts a new path item.
class Graphics {
public:
    void clear();
    void beginFill(uint32_t rgb, double alpha = 1);
    void beginLinearGradientFill(std::vector<GradientStop> stops, Point from, Point to);
    void beginRadialGradientFill(std::vector<GradientStop> stops, Point centre, double radius);
    void endFill();
    void lineStyle(double thickness, uint32_t rgb = 0, double alpha = 1, bool nonScaling = false);
    void noLine();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);  // quadratic
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void closePath();

    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH);
    void drawCircle(double cx, double cy, double r);
    void drawEllipse(double x, double y, double w, double h);
    // SVG path data (M L H V C S Q T A Z, absolute and relative); throws ArgumentError naming the offset.
    void drawPath(std::string_view svgPathData);
    void drawImage(std::shared_ptr<const BitmapData> image, double x, double y, double w, double h,
                   bool smooth = true);
    // A PNG file at its own size, or scaled into the box. Throws IOError when the file is missing and
    // ArgumentError when it is not a PNG picture, both naming the path.
    void drawImageFile(const std::string& path, double x, double y, bool smooth = true);
    void drawImageFile(const std::string& path, double x, double y, double w, double h, bool smooth = true);
    // A text run (an emoji picture) drawn centred in the box at the given pixel size, in the current fill
    // (black without one); colour glyphs such as emoji keep their own colours.
    void drawGlyph(std::string text, std::string font, double size, double x, double y, double w, double h);

    const std::vector<GraphicsItem>& items() const { return _items; }
    bool empty() const { return _items.empty(); }
    // Fills, images and glyph boxes, and strokes widened by half their thickness.
    Rect bounds() const;
    // Inside a fill (non-zero rule), on a stroke, or inside an image or glyph box.
    bool hitTest(Point p) const;
    uint64_t revision() const { return _revision; }
    // Exact bounds of a path's outline (curve extremes included), without any line width.
    static Rect pathBounds(const std::vector<PathSegment>& segments);
    // pathBounds of each path item, or the box of an image or glyph, one per item; kept until the
    // drawing changes, since the renderer asks every frame.
    const std::vector<Rect>& outlines() const;

    // Reads image files for drawImageFile; the renderer installs the one that decodes PNG.
    using ImageFileReader = std::function<std::shared_ptr<const BitmapData>(const std::string& path)>;
    static void setImageFileReader(ImageFileReader reader);

    // Called after every change, so the owner can mark itself for redrawing.
    void setChangeHandler(std::function<void()> fn) { _onChange = std::move(fn); }

private:
    GraphicsItem& currentPath();
    void changed();

    std::vector<GraphicsItem> _items;
    FillStyle _fill;
    LineStyle _line;
    bool _styleChanged = true;
    Point _pen;
    uint64_t _revision = 1;
    mutable std::vector<Rect> _outlines;
    mutable uint64_t _outlinesRevision = 0;
    std::function<void()> _onChange;
};

}  // namespace platform
