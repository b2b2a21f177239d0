/*
 * Turns path text into segments in one left-to-right pass. parse finds each command letter, or
 * repeats the last one when a bare number follows, and runCommand reads its arguments, moves the
 * current point and emits segments. _i is the shared read position, while _cur, _start, _lastCtrl
 * and _prev carry the pen state from one command to the next. The number and flag readers swallow
 * the separator after them, so the next reader starts on fresh input.
 */
#include "platform/display/SvgPathParser.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Error.hpp"

namespace platform {

std::vector<PathSegment> SvgPathParser::parse() {
    skipSpaces();
    // Empty or blank data passes this test and yields no segments.
    if (_i < _s.size() && _s[_i] != 'M' && _s[_i] != 'm') fail("path data must begin with a move command");
    while (true) {
        skipSpaces();
        if (_i >= _s.size()) break;
        char c = _s[_i];
        if (!isCommand(c)) {
            // A close takes no arguments, so numbers after it have nothing to repeat and are an
            // error.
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
    // Gives the collected segments away, so a parser serves one parse; _cur stays behind for
    // end().
    return std::move(_out);
}

bool SvgPathParser::isCommand(char c) {
    return std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) != std::string_view::npos;
}

void SvgPathParser::fail(const std::string& what) const {
    fail(what, _i);
}

void SvgPathParser::fail(const std::string& what, size_t at) const {
    // Quote what stands there, so the fault can be found in a long path.
    std::string near(_s.substr(std::min(at, _s.size()), 16));
    // Control characters such as line breaks become spaces, which keeps the message on one line.
    for (char& ch : near)
        if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
    throw ArgumentError("drawPath: " + what + " at offset " + std::to_string(at) +
                        (near.empty() ? std::string(" (end of data)") : " near \"" + near + "\""));
}

void SvgPathParser::skipSpaces() {
    while (_i < _s.size() &&
           (_s[_i] == ' ' || _s[_i] == '\t' || _s[_i] == '\n' || _s[_i] == '\r' || _s[_i] == '\f'))
        ++_i;
}

void SvgPathParser::skipSeparator() {
    skipSpaces();
    if (_i < _s.size() && _s[_i] == ',') {
        ++_i;
        skipSpaces();
    }
}
bool SvgPathParser::atNumber() const {
    if (_i >= _s.size()) return false;
    char c = _s[_i];
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

// Scans the extent of the number first and converts it afterwards, so numbers may touch: "10-20"
// reads as 10 and -20, and "1.5.5" as 1.5 and .5. _i moves only on success.
double SvgPathParser::number() {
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
        // Without digits after it the exponent is given up, and j returns to the 'e'.
        if (!digits()) j = mark;  // an 'e' that starts no exponent is left for the caller
    }
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    size_t from = start + (_s[start] == '+' ? 1 : 0);
    double v = 0;
    auto [ptr, ec] = std::from_chars(_s.data() + from, _s.data() + j, v);
    if (ec == std::errc::result_out_of_range || !std::isfinite(v)) fail("number out of range", start);
    if (ec != std::errc() || ptr != _s.data() + j) fail("expected a number", start);
    _i = j;
    skipSeparator();
    return v;
}

// Reads exactly one character, since flags may be packed against what follows: "0110" is flag 0,
// flag 1, then the number 10.
bool SvgPathParser::flag() {
    skipSpaces();
    if (_i >= _s.size() || (_s[_i] != '0' && _s[_i] != '1')) fail("arc flag must be 0 or 1");
    bool v = _s[_i++] == '1';
    skipSeparator();
    return v;
}

// Finite arguments can still overflow once added to the current point or reflected, so computed
// points are tested too.
Point SvgPathParser::checked(Point p, size_t at) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) fail("coordinate out of range", at);
    return p;
}

void SvgPathParser::emit(PathSegment::Op op, Point a, Point b, Point c) {
    _out.push_back({op, {a, b, c}});
}

void SvgPathParser::runCommand(char c) {
    // Taken just after the command letter, or at the first number of a repetition; range errors on
    // computed points mostly report this offset.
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
            // Returns early because the common tail would store the move letter in _command and
            // turn the following pairs into moves.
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
            // Only x is given, so y is kept from the current point whether the command is relative
            // or not; V mirrors this.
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
            // Must come before _cur is changed, since the reflection is about the old current
            // point. After a command other than C or S the control point falls on the current
            // point.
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
            // Stores the reflected control, so a chain of T commands keeps reflecting. After "M0 0
            // Q10 10 20 0", "T40 0" gets the control (30,-10).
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
            // The pen returns to the start of the subpath, and later relative commands count from
            // there.
            _cur = _start;
            break;
    }
    _command = c;
    _prev = upper;
    if (upper != 'C' && upper != 'S' && upper != 'Q' && upper != 'T') _lastCtrl = _cur;
}

Point SvgPathParser::reflect() const {
    return checked({2 * _cur.x - _lastCtrl.x, 2 * _cur.y - _lastCtrl.y}, _i);
}

// Endpoint arc to cubic pieces of at most a quarter turn each, by way of the centre form.
void SvgPathParser::arc(Point p0, double rx, double ry, double rotationDeg, bool large, bool sweep, Point p1,
                        size_t at) {
    // With equal end points the ellipse is not determined, so nothing is drawn.
    if (p0 == p1) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        emit(PathSegment::Op::Line, p1);
        return;
    }
    double phi = rotationDeg * std::numbers::pi / 180.0;
    double cs = std::cos(phi), sn = std::sin(phi);
    // Half the chord, turned by -phi, puts the start point in a frame where the ellipse is
    // axis-aligned and the chord's middle is the origin.
    double dx2 = (p0.x - p1.x) / 2, dy2 = (p0.y - p1.y) / 2;
    double x1 = cs * dx2 + sn * dy2, y1 = -sn * dx2 + cs * dy2;
    // Above 1 the radii are too small to span the chord and both grow by the same factor. From
    // (0,0) to (20,0) with radii 5, lambda is 4, k is 2 and the radii become 10.
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        double k = std::sqrt(lambda);
        rx *= k;
        ry *= k;
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After radii have been scaled up, num should be zero but may round below it, which would make
    // the root NaN.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two centres fit the end points and radii; the sign picks the one that suits the flags.
    if (large == sweep) coef = -coef;
    double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
    double cx = cs * cxp - sn * cyp + (p0.x + p1.x) / 2, cy = sn * cxp + cs * cyp + (p0.y + p1.y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double t1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
    double dt = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
    // atan2 gives the shorter way round, so a full turn is added or removed when that runs against
    // the sweep.
    if (!sweep && dt > 0) dt -= 2 * std::numbers::pi;
    if (sweep && dt < 0) dt += 2 * std::numbers::pi;
    // Must precede the cast to int below, which is undefined for NaN.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(dt)) fail("arc out of range", at);
    // The small allowance stops a quarter turn that rounds slightly high from becoming two pieces;
    // a half turn gives two.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(dt) / (std::numbers::pi / 2) - 1e-9)));
    // k is the length of the control arms on a unit circle, about 0.552 for a quarter turn.
    double step = dt / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
    auto map = [&](double ux, double uy) {
        return checked({cx + rx * cs * ux - ry * sn * uy, cy + rx * sn * ux + ry * cs * uy}, at);
    };
    for (int i = 0; i < pieces; ++i) {
        double a = t1 + step * i, b = a + step;
        Point c1 = map(std::cos(a) - k * std::sin(a), std::sin(a) + k * std::cos(a));
        Point c2 = map(std::cos(b) + k * std::sin(b), std::sin(b) - k * std::cos(b));
        // The last piece ends on p1 itself, so rounding leaves no gap before the next command.
        Point e = i + 1 == pieces ? p1 : map(std::cos(b), std::sin(b));
        emit(PathSegment::Op::Cubic, c1, c2, e);
    }
}

}  // namespace platform
