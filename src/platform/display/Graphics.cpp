#include "platform/display/Graphics.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Error.hpp"

namespace platform {

namespace {
void requireFinite(std::initializer_list<double> values, const char* what) {
    for (double v : values)
        if (!std::isfinite(v)) throw ArgumentError(std::string(what) + ": coordinates must be finite");
}
}  // namespace

void Graphics::changed() {
    ++_revision;
    if (_onChange) _onChange();
}

void Graphics::clear() {
    _items.clear();
    _fill = FillStyle{};
    _line = LineStyle{};
    _styleChanged = true;
    changed();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    _fill = FillStyle{};
    _fill.kind = FillStyle::Kind::Solid;
    _fill.rgb = rgb & 0xFFFFFF;
    _fill.alpha = std::clamp(alpha, 0.0, 1.0);
    _styleChanged = true;
}

void Graphics::beginLinearGradientFill(std::vector<GradientStop> stops, Point from, Point to) {
    if (stops.empty()) throw ArgumentError("gradient needs at least one stop");
    _fill = FillStyle{};
    _fill.kind = FillStyle::Kind::Linear;
    _fill.stops = std::move(stops);
    _fill.from = from;
    _fill.to = to;
    _styleChanged = true;
}

void Graphics::beginRadialGradientFill(std::vector<GradientStop> stops, Point centre, double radius) {
    if (stops.empty()) throw ArgumentError("gradient needs at least one stop");
    if (!(radius > 0)) throw ArgumentError("radial gradient radius must be > 0");
    _fill = FillStyle{};
    _fill.kind = FillStyle::Kind::Radial;
    _fill.stops = std::move(stops);
    _fill.centre = centre;
    _fill.radius = radius;
    _styleChanged = true;
}

void Graphics::endFill() {
    _fill = FillStyle{};
    _styleChanged = true;
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha, bool nonScaling) {
    if (!std::isfinite(thickness) || thickness < 0) throw ArgumentError("line thickness must be >= 0");
    _line = LineStyle{thickness, rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0), nonScaling, false};
    _styleChanged = true;
}

void Graphics::noLine() {
    _line = LineStyle{};
    _styleChanged = true;
}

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
    changed();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    requireFinite({x, y, w, h}, "drawRect");
    if (w < 0 || h < 0) throw ArgumentError("drawRect: width and height must be >= 0");
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    closePath();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    requireFinite({x, y, w, h, ew, eh}, "drawRoundRect");
    if (w < 0 || h < 0 || ew < 0 || eh < 0) throw ArgumentError("drawRoundRect: sizes must be >= 0");
    double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    constexpr double k = 0.5522847498;  // cubic approximation of a quarter ellipse
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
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
    drawEllipse(cx - r, cy - r, 2 * r, 2 * r);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    requireFinite({x, y, w, h}, "drawEllipse");
    if (w < 0 || h < 0) throw ArgumentError("drawEllipse: width and height must be >= 0");
    constexpr double k = 0.5522847498;
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    cubicTo(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    cubicTo(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    cubicTo(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
    closePath();
}

void Graphics::drawPath(std::string_view) { throw ArgumentError("drawPath: SVG path data is not supported yet"); }

void Graphics::drawImage(std::shared_ptr<const BitmapData> image, double x, double y, double w, double h, bool smooth) {
    if (!image) throw ArgumentError("drawImage: no image");
    requireFinite({x, y, w, h}, "drawImage");
    if (w < 0 || h < 0) throw ArgumentError("drawImage: width and height must be >= 0");
    GraphicsItem item;
    item.kind = GraphicsItem::Kind::Image;
    item.image = std::move(image);
    item.smooth = smooth;
    item.box = Rect::of(x, y, w, h);
    _items.push_back(std::move(item));
    _styleChanged = true;
    changed();
}

void Graphics::drawGlyph(std::string text, std::string font, double size, double x, double y, double w, double h) {
    requireFinite({size, x, y, w, h}, "drawGlyph");
    if (size <= 0 || w < 0 || h < 0) throw ArgumentError("drawGlyph: size must be > 0 and the box >= 0");
    GraphicsItem item;
    item.kind = GraphicsItem::Kind::Glyph;
    item.text = std::move(text);
    item.font = std::move(font);
    item.size = size;
    item.box = Rect::of(x, y, w, h);
    _items.push_back(std::move(item));
    _styleChanged = true;
    changed();
}

Rect Graphics::bounds() const {
    Rect r;
    for (const auto& item : _items) {
        if (item.kind != GraphicsItem::Kind::Path) {
            r = r.united(item.box);
            continue;
        }
        bool filled = item.fill.kind != FillStyle::Kind::None;
        bool stroked = !item.line.none;
        if (!filled && !stroked) continue;
        Rect pr;
        for (const auto& s : item.segments) {
            int n = s.op == PathSegment::Op::Quad ? 2 : s.op == PathSegment::Op::Cubic ? 3 : s.op == PathSegment::Op::Close ? 0 : 1;
            for (int i = 0; i < n; ++i) pr = pr.united(Rect::of(s.p[i].x, s.p[i].y, 0, 0));
        }
        if (stroked && !item.line.nonScaling) pr = pr.inflated(item.line.thickness / 2);
        r = r.united(pr);
    }
    return r;
}

bool Graphics::hitTest(Point p) const { return bounds().contains(p); }

}  // namespace platform
