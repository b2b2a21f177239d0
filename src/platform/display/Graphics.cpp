#include "platform/display/Graphics.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Error.hpp"
#include "platform/display/GraphicsHitTest.hpp"
#include "platform/display/RenderService.hpp"

namespace platform {

namespace {

void requireFinite(std::initializer_list<double> values, const char* what) {
    for (double v : values)
        if (!std::isfinite(v)) throw ArgumentError(std::string(what) + ": coordinates must be finite");
}

void checkStops(const std::vector<GradientStop>& stops) {
    if (stops.empty()) throw ArgumentError("gradient needs at least one stop");
    for (const auto& s : stops) {
        if (!std::isfinite(s.ratio) || s.ratio < 0 || s.ratio > 1)
            throw ArgumentError("gradient stop ratio must be between 0 and 1");
        if (!std::isfinite(s.alpha)) throw ArgumentError("gradient stop alpha must be finite");
    }
}

// --- SVG path data ------------------------------------------------------------------------------------

// Reads SVG path data into segments. Relative commands are relative to the current point; a first
// relative move is taken as absolute. Every error names the byte offset where the data went wrong.
class PathDataParser {
public:
    explicit PathDataParser(std::string_view data) : _s(data) {}

    std::vector<PathSegment> parse() {
        skipSpaces();
        if (_i < _s.size() && _s[_i] != 'M' && _s[_i] != 'm')
            fail("path data must begin with a move command");
        while (true) {
            skipSpaces();
            if (_i >= _s.size()) break;
            char c = _s[_i];
            if (!isCommand(c)) {
                if (atNumber() && _command != 0 && _command != 'Z' && _command != 'z') {
                    runCommand(_command);  // implicit repetition of the last command
                    continue;
                }
                if (atNumber()) fail("expected a command");
                fail(std::string("unknown command '") + c + "'");
            }
            ++_i;
            runCommand(c);
        }
        return std::move(_out);
    }

    Point end() const { return _cur; }

private:
    static bool isCommand(char c) {
        return std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) != std::string_view::npos;
    }

    [[noreturn]] void fail(const std::string& what) const { fail(what, _i); }
    [[noreturn]] void fail(const std::string& what, size_t at) const {
        // Quote what stands there, so the fault can be found in a long path.
        std::string near(_s.substr(std::min(at, _s.size()), 16));
        for (char& ch : near)
            if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
        throw ArgumentError("drawPath: " + what + " at offset " + std::to_string(at) +
                            (near.empty() ? std::string(" (end of data)") : " near \"" + near + "\""));
    }

    void skipSpaces() {
        while (_i < _s.size() &&
               (_s[_i] == ' ' || _s[_i] == '\t' || _s[_i] == '\n' || _s[_i] == '\r' || _s[_i] == '\f'))
            ++_i;
    }
    // Whitespace with at most one comma between arguments.
    void skipSeparator() {
        skipSpaces();
        if (_i < _s.size() && _s[_i] == ',') {
            ++_i;
            skipSpaces();
        }
    }
    bool atNumber() const {
        if (_i >= _s.size()) return false;
        char c = _s[_i];
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
    }

    double number() {
        skipSpaces();
        size_t start = _i, j = _i;
        auto digits = [&] {
            size_t from = j;
            while (j < _s.size() && _s[j] >= '0' && _s[j] <= '9') ++j;
            return j > from;
        };
        if (j < _s.size() && (_s[j] == '+' || _s[j] == '-')) ++j;
        bool intPart = digits(), fracPart = false;
        if (j < _s.size() && _s[j] == '.') {
            ++j;
            fracPart = digits();
        }
        if (!intPart && !fracPart) fail("expected a number", start);
        if (j < _s.size() && (_s[j] == 'e' || _s[j] == 'E')) {
            size_t mark = j++;
            if (j < _s.size() && (_s[j] == '+' || _s[j] == '-')) ++j;
            if (!digits()) j = mark;  // an 'e' that starts no exponent is left for the caller
        }
        size_t from = start + (_s[start] == '+' ? 1 : 0);
        double v = 0;
        auto [ptr, ec] = std::from_chars(_s.data() + from, _s.data() + j, v);
        if (ec == std::errc::result_out_of_range || !std::isfinite(v)) fail("number out of range", start);
        if (ec != std::errc() || ptr != _s.data() + j) fail("expected a number", start);
        _i = j;
        skipSeparator();
        return v;
    }

    bool flag() {
        skipSpaces();
        if (_i >= _s.size() || (_s[_i] != '0' && _s[_i] != '1')) fail("arc flag must be 0 or 1");
        bool v = _s[_i++] == '1';
        skipSeparator();
        return v;
    }

    Point checked(Point p, size_t at) const {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) fail("coordinate out of range", at);
        return p;
    }

    void emit(PathSegment::Op op, Point a = {}, Point b = {}, Point c = {}) {
        _out.push_back({op, {a, b, c}});
    }

    void runCommand(char c) {
        size_t at = _i;
        bool rel = c >= 'a' && c <= 'z';
        char upper = static_cast<char>(rel ? c - 32 : c);
        // A first relative move has nothing to be relative to.
        Point base = (rel && !(upper == 'M' && _out.empty())) ? _cur : Point{0, 0};
        auto pt = [&](double x, double y) { return checked({base.x + x, base.y + y}, at); };
        switch (upper) {
            case 'M': {
                double x = number(), y = number();
                _cur = _start = pt(x, y);
                emit(PathSegment::Op::Move, _cur);
                // Further pairs after a move are lines.
                _command = rel ? 'l' : 'L';
                _lastCtrl = _cur;
                _prev = 'M';
                return;
            }
            case 'L': {
                double x = number(), y = number();
                _cur = pt(x, y);
                emit(PathSegment::Op::Line, _cur);
                break;
            }
            case 'H': {
                double x = number();
                _cur = checked({(rel ? _cur.x : 0) + x, _cur.y}, at);
                emit(PathSegment::Op::Line, _cur);
                break;
            }
            case 'V': {
                double y = number();
                _cur = checked({_cur.x, (rel ? _cur.y : 0) + y}, at);
                emit(PathSegment::Op::Line, _cur);
                break;
            }
            case 'C': {
                double v[6];
                for (double& d : v) d = number();
                Point c1 = pt(v[0], v[1]), c2 = pt(v[2], v[3]), e = pt(v[4], v[5]);
                emit(PathSegment::Op::Cubic, c1, c2, e);
                _lastCtrl = c2;
                _cur = e;
                break;
            }
            case 'S': {
                double v[4];
                for (double& d : v) d = number();
                Point c1 = (_prev == 'C' || _prev == 'S') ? reflect() : _cur;
                Point c2 = pt(v[0], v[1]), e = pt(v[2], v[3]);
                emit(PathSegment::Op::Cubic, c1, c2, e);
                _lastCtrl = c2;
                _cur = e;
                break;
            }
            case 'Q': {
                double v[4];
                for (double& d : v) d = number();
                Point q = pt(v[0], v[1]), e = pt(v[2], v[3]);
                emit(PathSegment::Op::Quad, q, e);
                _lastCtrl = q;
                _cur = e;
                break;
            }
            case 'T': {
                double x = number(), y = number();
                Point q = (_prev == 'Q' || _prev == 'T') ? reflect() : _cur;
                Point e = pt(x, y);
                emit(PathSegment::Op::Quad, q, e);
                _lastCtrl = q;
                _cur = e;
                break;
            }
            case 'A': {
                double rx = number(), ry = number(), rotation = number();
                bool large = flag(), sweep = flag();
                double x = number(), y = number();
                Point e = pt(x, y);
                arc(_cur, rx, ry, rotation, large, sweep, e, at);
                _cur = e;
                break;
            }
            case 'Z':
                emit(PathSegment::Op::Close);
                _cur = _start;
                break;
        }
        _command = c;
        _prev = upper;
        if (upper != 'C' && upper != 'S' && upper != 'Q' && upper != 'T') _lastCtrl = _cur;
    }

    Point reflect() const { return checked({2 * _cur.x - _lastCtrl.x, 2 * _cur.y - _lastCtrl.y}, _i); }

    // Endpoint arc to cubic pieces of at most a quarter turn each, by way of the centre form.
    void arc(Point p0, double rx, double ry, double rotationDeg, bool large, bool sweep, Point p1,
             size_t at) {
        if (p0 == p1) return;
        rx = std::abs(rx);
        ry = std::abs(ry);
        if (rx == 0 || ry == 0) {
            emit(PathSegment::Op::Line, p1);
            return;
        }
        double phi = rotationDeg * std::numbers::pi / 180.0;
        double cs = std::cos(phi), sn = std::sin(phi);
        double dx2 = (p0.x - p1.x) / 2, dy2 = (p0.y - p1.y) / 2;
        double x1 = cs * dx2 + sn * dy2, y1 = -sn * dx2 + cs * dy2;
        double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        if (lambda > 1) {
            double k = std::sqrt(lambda);
            rx *= k;
            ry *= k;
        }
        double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
        if (large == sweep) coef = -coef;
        double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
        double cx = cs * cxp - sn * cyp + (p0.x + p1.x) / 2, cy = sn * cxp + cs * cyp + (p0.y + p1.y) / 2;
        auto angle = [](double ux, double uy, double vx, double vy) {
            return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        };
        double t1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
        double dt = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
        if (!sweep && dt > 0) dt -= 2 * std::numbers::pi;
        if (sweep && dt < 0) dt += 2 * std::numbers::pi;
        if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(dt)) fail("arc out of range", at);
        int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(dt) / (std::numbers::pi / 2) - 1e-9)));
        double step = dt / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
        auto map = [&](double ux, double uy) {
            return checked({cx + rx * cs * ux - ry * sn * uy, cy + rx * sn * ux + ry * cs * uy}, at);
        };
        for (int i = 0; i < pieces; ++i) {
            double a = t1 + step * i, b = a + step;
            Point c1 = map(std::cos(a) - k * std::sin(a), std::sin(a) + k * std::cos(a));
            Point c2 = map(std::cos(b) + k * std::sin(b), std::sin(b) - k * std::cos(b));
            Point e = i + 1 == pieces ? p1 : map(std::cos(b), std::sin(b));
            emit(PathSegment::Op::Cubic, c1, c2, e);
        }
    }

    std::string_view _s;
    size_t _i = 0;
    std::vector<PathSegment> _out;
    Point _cur, _start, _lastCtrl;
    char _command = 0;  // the last command letter, repeated by bare numbers
    char _prev = 0;     // the last command, upper case, for the smooth curve reflections
};

// --- bounds ---------------------------------------------------------------------------------------------

void addPoint(Rect& r, Point p) {
    r = r.united(Rect::of(p.x, p.y, 0, 0));
}

// Values of t in (0, 1) where one coordinate of a cubic from p0 with controls p1, p2 to p3 turns.
int cubicExtrema(double p0, double p1, double p2, double p3, double out[2]) {
    double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    int n = 0;
    auto take = [&](double t) {
        if (t > 0 && t < 1) out[n++] = t;
    };
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) take(-c / b);
        return n;
    }
    double disc = b * b - 4 * a * c;
    if (disc < 0) return 0;
    double r = std::sqrt(disc);
    take((-b + r) / (2 * a));
    take((-b - r) / (2 * a));
    return n;
}

Point cubicAt(Point p0, Point p1, Point p2, Point p3, double t) {
    double u = 1 - t, w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

Point quadAt(Point p0, Point p1, Point p2, double t) {
    double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
}

}  // namespace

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
                    for (int i = 0; i < n; ++i) addPoint(r, cubicAt(pen, s.p[0], s.p[1], s.p[2], ts[i]));
                }
                addPoint(r, s.p[2]);
                pen = s.p[2];
                break;
            }
            case PathSegment::Op::Close:
                pen = start;
                break;
        }
    }
    return r;
}

void Graphics::changed() {
    ++_revision;
    if (_onChange) _onChange();
}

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
    _fill = FillStyle{};
    _fill.kind = FillStyle::Kind::Solid;
    _fill.rgb = rgb & 0xFFFFFF;
    _fill.alpha = std::clamp(alpha, 0.0, 1.0);
    _styleChanged = true;
}

void Graphics::beginLinearGradientFill(std::vector<GradientStop> stops, Point from, Point to) {
    checkStops(stops);
    requireFinite({from.x, from.y, to.x, to.y}, "beginLinearGradientFill");
    _fill = FillStyle{};
    _fill.kind = FillStyle::Kind::Linear;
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

void Graphics::endFill() {
    _fill = FillStyle{};
    _styleChanged = true;
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha, bool nonScaling) {
    if (!std::isfinite(thickness) || thickness < 0) throw ArgumentError("line thickness must be >= 0");
    requireFinite({alpha}, "lineStyle");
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
    // The pen goes back to where the subpath began.
    for (auto it = path.segments.rbegin(); it != path.segments.rend(); ++it)
        if (it->op == PathSegment::Op::Move) {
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

void Graphics::drawPath(std::string_view svgPathData) {
    // Parse everything first, so malformed data leaves the drawing as it was.
    PathDataParser parser(svgPathData);
    std::vector<PathSegment> segments = parser.parse();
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
    _styleChanged = true;
    changed();
}

namespace {
Graphics::ImageFileReader& imageFileReader() {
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
    drawImage(image, x, y, image->width(), image->height(), smooth);
}

void Graphics::drawImageFile(const std::string& path, double x, double y, double w, double h, bool smooth) {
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
    if (RenderService::installed() && !RenderService::get().hasFont(font))
        throw ArgumentError("unknown font \"" + font + "\"");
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

const std::vector<Rect>& Graphics::outlines() const {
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
        if (item.kind != GraphicsItem::Kind::Path) {
            r = r.united(item.box);
            continue;
        }
        bool filled = item.fill.kind != FillStyle::Kind::None;
        bool stroked = !item.line.none;
        if (!filled && !stroked) continue;
        Rect pr = outline[i];
        // A non-scaling line has its width on the stage, which this drawing does not know.
        if (stroked && !item.line.nonScaling) pr = pr.inflated(item.line.thickness / 2);
        r = r.united(pr);
    }
    return r;
}

bool Graphics::hitTest(Point p) const {
    return GraphicsHitTest::hit(_items, p);
}

}  // namespace platform
