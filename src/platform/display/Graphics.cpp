/*
 * Records drawing calls as a list of items and measures and hit-tests that list. Fill and line
 * calls only store a style and set _styleChanged; the next path call then makes currentPath() open
 * a new item holding copies of both styles. Path calls append segments to that item, move _pen and
 * end in changed(), which raises the revision and tells the owner. Rectangles, ellipses and
 * rounded rectangles are built from those same path calls, while images and glyphs become items
 * with a box. outlines() caches one rectangle per item by revision, and bounds() joins them.
 */
#include "platform/display/Graphics.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Error.hpp"
#include "platform/display/GraphicsHitTest.hpp"
#include "platform/display/RenderService.hpp"
#include "platform/display/SvgPathParser.hpp"

namespace platform {

namespace {

// Turns away NaN as well as infinity. Range tests such as w < 0 are false for NaN, so callers run
// this first.
void requireFinite(std::initializer_list<double> values, const char* what) {
    for (double v : values)
        if (!std::isfinite(v)) throw ArgumentError(std::string(what) + ": coordinates must be finite");
}

// Called before the fill is touched, so a bad stop list leaves the current fill as it was.
void checkStops(const std::vector<GradientStop>& stops) {
    if (stops.empty()) throw ArgumentError("gradient needs at least one stop");
    for (const auto& s : stops) {
        if (!std::isfinite(s.ratio) || s.ratio < 0 || s.ratio > 1)
            throw ArgumentError("gradient stop ratio must be between 0 and 1");
        if (!std::isfinite(s.alpha)) throw ArgumentError("gradient stop alpha must be finite");
    }
}

// --- bounds ---------------------------------------------------------------------------------------------

void addPoint(Rect& r, Point p) {
    // The zero-sized rectangle is not null, so it counts as content. The first point replaces the
    // null bounds instead of being joined with the origin.
    r = r.united(Rect::of(p.x, p.y, 0, 0));
}

// Values of t in (0, 1) where one coordinate of a cubic from p0 with controls p1, p2 to p3 turns.
int cubicExtrema(double p0, double p1, double p2, double p3, double out[2]) {
    // These are the coefficients of the derivative divided by 3, a*t^2 + b*t + c, whose roots are
    // the turning points.
    double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    int n = 0;
    auto take = [&](double t) {
        // The ends of the curve are left out because pathBounds adds them itself. At most two
        // roots reach out, which is its size.
        if (t > 0 && t < 1) out[n++] = t;
    };
    // With no square term the derivative is a line, and the quadratic formula would divide by
    // almost zero. For 0, 10, 10, 0: a = 0, b = -20, c = 10, so t = 0.5, where the curve reaches
    // 7.5.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) take(-c / b);
        return n;
    }
    double disc = b * b - 4 * a * c;
    // Without real roots the coordinate runs one way only, so the end points already bound it.
    if (disc < 0) return 0;
    double r = std::sqrt(disc);
    take((-b + r) / (2 * a));
    take((-b - r) / (2 * a));
    return n;
}

// Evaluates the curve with Bernstein weights, which add up to 1 for any t.
Point cubicAt(Point p0, Point p1, Point p2, Point p3, double t) {
    double u = 1 - t, w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

Point quadAt(Point p0, Point p1, Point p2, double t) {
    double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
}

}  // namespace

// Walks the segments with a pen, adding end points and the points where a curve turns in x or y.
// Control points are not added, since a curve need not reach them. A path of moves alone gives a
// null Rect.
Rect Graphics::pathBounds(const std::vector<PathSegment>& segments) {
    Rect r;
    Point pen, start;
    bool penCounted = false;  // a move alone draws nothing, so it only counts once something follows
    auto from = [&] {
        if (!penCounted) addPoint(r, pen), penCounted = true;
    };
    for (const auto& s : segments) {
        switch (s.op) {
            case PathSegment::Op::Move:
                // The start is remembered because Close returns the pen there.
                pen = start = s.p[0];
                penCounted = false;
                break;
            case PathSegment::Op::Line:
                from();
                addPoint(r, s.p[0]);
                pen = s.p[0];
                break;
            case PathSegment::Op::Quad: {
                from();
                for (int axis = 0; axis < 2; ++axis) {
                    double a = axis ? pen.y : pen.x, b = axis ? s.p[0].y : s.p[0].x,
                           c = axis ? s.p[1].y : s.p[1].x;
                    // The slope of a quadratic is zero at t = (a - b) / (a - 2b + c). For a = 0, b
                    // = 10, c = 0 that is -10 / -20 = 0.5, where the curve reaches 5, not the
                    // control's 10. A denominator near zero means the coordinate changes evenly
                    // and has no turn.
                    double den = a - 2 * b + c;
                    if (std::abs(den) > 1e-12) {
                        double t = (a - b) / den;
                        if (t > 0 && t < 1) addPoint(r, quadAt(pen, s.p[0], s.p[1], t));
                    }
                }
                addPoint(r, s.p[1]);
                pen = s.p[1];
                break;
            }
            case PathSegment::Op::Cubic: {
                from();
                for (int axis = 0; axis < 2; ++axis) {
                    auto c = [axis](Point p) { return axis ? p.y : p.x; };
                    double ts[2];
                    int n = cubicExtrema(c(pen), c(s.p[0]), c(s.p[1]), c(s.p[2]), ts);
                    // The whole point is added although only one axis turns here; it lies on the
                    // curve, so it cannot make the bounds too large.
                    for (int i = 0; i < n; ++i) addPoint(r, cubicAt(pen, s.p[0], s.p[1], s.p[2], ts[i]));
                }
                addPoint(r, s.p[2]);
                pen = s.p[2];
                break;
            }
            case PathSegment::Op::Close:
                // The closing line needs no new points: it joins the pen to the start, and both
                // are already counted once something was drawn.
                pen = start;
                break;
        }
    }
    return r;
}

void Graphics::changed() {
    // The revision goes up before the handler runs, so a handler that asks for outlines() or
    // bounds() gets fresh values, not the cached ones.
    ++_revision;
    if (_onChange) _onChange();
}

// Resets the styles and the pen along with the items, so drawing afterwards starts with no fill,
// no line and the pen at 0, 0. The change handler stays installed.
void Graphics::clear() {
    _items.clear();
    _fill = FillStyle{};
    _line = LineStyle{};
    _styleChanged = true;
    _pen = {};
    changed();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    requireFinite({alpha}, "beginFill");
    // Starting from a default style drops stops and points left by an earlier gradient.
    _fill = FillStyle{};
    _fill.kind = FillStyle::Kind::Solid;
    // Only the low 24 bits are kept, so 0xFF112233 is stored as 0x112233; opacity comes from alpha
    // alone.
    _fill.rgb = rgb & 0xFFFFFF;
    _fill.alpha = std::clamp(alpha, 0.0, 1.0);
    // No changed() here: a style shows nothing until something is drawn with it.
    _styleChanged = true;
}

void Graphics::beginLinearGradientFill(std::vector<GradientStop> stops, Point from, Point to) {
    checkStops(stops);
    requireFinite({from.x, from.y, to.x, to.y}, "beginLinearGradientFill");
    _fill = FillStyle{};
    _fill.kind = FillStyle::Kind::Linear;
    // The stops are moved only after both checks have passed.
    _fill.stops = std::move(stops);
    _fill.from = from;
    _fill.to = to;
    _styleChanged = true;
}

void Graphics::beginRadialGradientFill(std::vector<GradientStop> stops, Point centre, double radius) {
    checkStops(stops);
    requireFinite({centre.x, centre.y}, "beginRadialGradientFill");
    if (!std::isfinite(radius) || !(radius > 0)) throw ArgumentError("radial gradient radius must be > 0");
    _fill = FillStyle{};
    _fill.kind = FillStyle::Kind::Radial;
    _fill.stops = std::move(stops);
    _fill.centre = centre;
    _fill.radius = radius;
    _styleChanged = true;
}

// Affects what is drawn next. Items already recorded keep their own copy of the fill.
void Graphics::endFill() {
    _fill = FillStyle{};
    _styleChanged = true;
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha, bool nonScaling) {
    if (!std::isfinite(thickness) || thickness < 0) throw ArgumentError("line thickness must be >= 0");
    requireFinite({alpha}, "lineStyle");
    // The final false clears `none`, so a thickness of 0 still counts as a line; noLine() is the
    // way to have no stroke.
    _line = LineStyle{thickness, rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0), nonScaling, false};
    _styleChanged = true;
}

void Graphics::noLine() {
    _line = LineStyle{};
    _styleChanged = true;
}

// Opens the item lazily, so several style calls in a row leave no empty items behind. The returned
// reference points into _items and is valid only until another item is added.
GraphicsItem& Graphics::currentPath() {
    if (_styleChanged || _items.empty() || _items.back().kind != GraphicsItem::Kind::Path) {
        GraphicsItem item;
        item.fill = _fill;
        item.line = _line;
        _items.push_back(std::move(item));
        _styleChanged = false;
    }
    return _items.back();
}

void Graphics::moveTo(double x, double y) {
    requireFinite({x, y}, "moveTo");
    // A move keeps the current item, so several subpaths can share one fill and line.
    currentPath().segments.push_back({PathSegment::Op::Move, {{x, y}}});
    _pen = {x, y};
    changed();
}

void Graphics::lineTo(double x, double y) {
    requireFinite({x, y}, "lineTo");
    auto& path = currentPath();
    if (path.segments.empty()) path.segments.push_back({PathSegment::Op::Move, {_pen}});
    path.segments.push_back({PathSegment::Op::Line, {{x, y}}});
    _pen = {x, y};
    changed();
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    requireFinite({cx, cy, x, y}, "curveTo");
    auto& path = currentPath();
    if (path.segments.empty()) path.segments.push_back({PathSegment::Op::Move, {_pen}});
    path.segments.push_back({PathSegment::Op::Quad, {{cx, cy}, {x, y}}});
    _pen = {x, y};
    changed();
}

void Graphics::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    requireFinite({c1x, c1y, c2x, c2y, x, y}, "cubicTo");
    auto& path = currentPath();
    if (path.segments.empty()) path.segments.push_back({PathSegment::Op::Move, {_pen}});
    path.segments.push_back({PathSegment::Op::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}}});
    _pen = {x, y};
    changed();
}

void Graphics::closePath() {
    auto& path = currentPath();
    path.segments.push_back({PathSegment::Op::Close, {}});
    // The pen goes back to where the subpath began.
    for (auto it = path.segments.rbegin(); it != path.segments.rend(); ++it)
        if (it->op == PathSegment::Op::Move) {
            // The nearest Move going backwards opened the current subpath. After moves to 0, 0 and
            // then 5, 5, closing puts the pen at 5, 5.
            _pen = it->p[0];
            break;
        }
    changed();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    requireFinite({x, y, w, h}, "drawRect");
    if (w < 0 || h < 0) throw ArgumentError("drawRect: width and height must be >= 0");
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    // The fourth side comes from closePath(), which also brings the pen back to x, y.
    lineTo(x, y + h);
    closePath();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    requireFinite({x, y, w, h, ew, eh}, "drawRoundRect");
    if (w < 0 || h < 0 || ew < 0 || eh < 0) throw ArgumentError("drawRoundRect: sizes must be >= 0");
    // ew and eh are full ellipse sizes, hence the halves. The cap stops opposite corners from
    // overlapping: w = 20 with ew = 30 gives min(15, 10) = 10.
    double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    constexpr double k = 0.5522847498;  // cubic approximation of a quarter ellipse
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    // Each control point sits k of a radius along the tangent from its arc end. For a 100 by 50
    // box at 0, 0 with ew = eh = 20, this arc runs from 90, 0 through controls 95.52, 0 and 100,
    // 4.48 to 100, 10.
    cubicTo(x + w - rx + k * rx, y, x + w, y + ry - k * ry, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    cubicTo(x + w, y + h - ry + k * ry, x + w - rx + k * rx, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    cubicTo(x + rx - k * rx, y + h, x, y + h - ry + k * ry, x, y + h - ry);
    lineTo(x, y + ry);
    cubicTo(x, y + ry - k * ry, x + rx - k * rx, y, x + rx, y);
    closePath();
}

void Graphics::drawCircle(double cx, double cy, double r) {
    if (!std::isfinite(r) || r < 0) throw ArgumentError("drawCircle: radius must be >= 0");
    // The centre is checked for finite values by drawEllipse, which takes the enclosing box:
    // centre 50, 50 with radius 10 becomes 40, 40, 20, 20.
    drawEllipse(cx - r, cy - r, 2 * r, 2 * r);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    requireFinite({x, y, w, h}, "drawEllipse");
    if (w < 0 || h < 0) throw ArgumentError("drawEllipse: width and height must be >= 0");
    constexpr double k = 0.5522847498;
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    // Four quarter arcs start at the rightmost point and pass the largest y, the smallest x and
    // the smallest y before returning.
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    cubicTo(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    cubicTo(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    cubicTo(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
    closePath();
}

void Graphics::drawPath(std::string_view svgPathData) {
    // Parse everything first, so malformed data leaves the drawing as it was.
    SvgPathParser parser(svgPathData);
    std::vector<PathSegment> segments = parser.parse();
    // Empty data adds no item and does not notify the owner.
    if (segments.empty()) return;
    auto& path = currentPath();
    path.segments.insert(path.segments.end(), segments.begin(), segments.end());
    _pen = parser.end();
    changed();
}

void Graphics::drawImage(std::shared_ptr<const BitmapData> image, double x, double y, double w, double h,
                         bool smooth) {
    if (!image) throw ArgumentError("drawImage: no image");
    requireFinite({x, y, w, h}, "drawImage");
    if (w < 0 || h < 0) throw ArgumentError("drawImage: width and height must be >= 0");
    GraphicsItem item;
    item.kind = GraphicsItem::Kind::Image;
    item.image = std::move(image);
    item.smooth = smooth;
    item.box = Rect::of(x, y, w, h);
    _items.push_back(std::move(item));
    // Path calls after the image open a new item, which keeps the list in call order.
    _styleChanged = true;
    changed();
}

namespace {
Graphics::ImageFileReader& imageFileReader() {
    // One reader serves every Graphics. It is empty until setImageFileReader() is called, and
    // drawImageFile throws while it is.
    static Graphics::ImageFileReader reader;
    return reader;
}
}  // namespace

void Graphics::setImageFileReader(ImageFileReader reader) {
    imageFileReader() = std::move(reader);
}

void Graphics::drawImageFile(const std::string& path, double x, double y, bool smooth) {
    requireFinite({x, y}, "drawImageFile");
    if (!imageFileReader()) throw Error("no image reader is installed to read \"" + path + "\"");
    auto image = imageFileReader()(path);
    // The picture's own pixel size becomes the box, so it is placed unscaled.
    drawImage(image, x, y, image->width(), image->height(), smooth);
}

void Graphics::drawImageFile(const std::string& path, double x, double y, double w, double h, bool smooth) {
    // The box is checked before the reader runs, so bad arguments cost no file access.
    requireFinite({x, y, w, h}, "drawImageFile");
    if (w < 0 || h < 0) throw ArgumentError("drawImageFile: width and height must be >= 0");
    if (!imageFileReader()) throw Error("no image reader is installed to read \"" + path + "\"");
    drawImage(imageFileReader()(path), x, y, w, h, smooth);
}

void Graphics::drawGlyph(std::string text, std::string font, double size, double x, double y, double w,
                         double h) {
    requireFinite({size, x, y, w, h}, "drawGlyph");
    if (size <= 0 || size > 2000 || w < 0 || h < 0)
        throw ArgumentError("drawGlyph: size must be between 0 and 2000 pixels and the box >= 0");
    if (font.empty()) throw ArgumentError("drawGlyph: font name is empty");
    // Font names can be checked only with a render service installed; without one, any name that
    // is not empty is accepted.
    if (RenderService::installed() && !RenderService::get().hasFont(font))
        throw ArgumentError("unknown font \"" + font + "\"");
    GraphicsItem item;
    item.kind = GraphicsItem::Kind::Glyph;
    item.fill = _fill;  // the colour of plain text; colour glyphs keep their own
    item.text = std::move(text);
    item.font = std::move(font);
    item.size = size;
    item.box = Rect::of(x, y, w, h);
    _items.push_back(std::move(item));
    _styleChanged = true;
    changed();
}

const std::vector<Rect>& Graphics::outlines() const {
    // The stored revision starts at 0 and _revision at 1, so the first call fills the cache. The
    // size test upholds one entry per item, which bounds() needs when it indexes by item.
    if (_outlinesRevision != _revision || _outlines.size() != _items.size()) {
        _outlines.clear();
        for (const auto& item : _items)
            _outlines.push_back(item.kind == GraphicsItem::Kind::Path ? pathBounds(item.segments) : item.box);
        _outlinesRevision = _revision;
    }
    return _outlines;
}

Rect Graphics::bounds() const {
    Rect r;
    const auto& outline = outlines();
    for (size_t i = 0; i < _items.size(); ++i) {
        const auto& item = _items[i];
        // Images and glyphs count by their box, whatever fill or line is set.
        if (item.kind != GraphicsItem::Kind::Path) {
            r = r.united(item.box);
            continue;
        }
        bool filled = item.fill.kind != FillStyle::Kind::None;
        bool stroked = !item.line.none;
        // A path with neither fill nor line shows nothing, so it must not enlarge the bounds.
        if (!filled && !stroked) continue;
        Rect pr = outline[i];
        // A non-scaling line has its width on the stage, which this drawing does not know.
        if (stroked && !item.line.nonScaling) pr = pr.inflated(item.line.thickness / 2);
        r = r.united(pr);
    }
    return r;
}

// Passes the recorded items on as they are; the point must be in the same coordinates as the
// drawing calls.
bool Graphics::hitTest(Point p) const {
    return GraphicsHitTest::hit(_items, p);
}

}  // namespace platform
