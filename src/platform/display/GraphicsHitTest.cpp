/*
 * Answers whether a point touches drawn graphics. hit walks the items and stops at the first
 * match, testing a path item through hitPath and other kinds by their box. hitPath turns the
 * segments into polylines once, then puts two separate questions to them: the winding number for
 * the fill and the distance to each piece for the stroke. Nothing is kept between calls.
 */
#include "platform/display/GraphicsHitTest.hpp"

#include <cmath>

namespace platform {

namespace {

constexpr int kCurveSteps = 16;

// Holds at least one point, because flatten seeds each one with the pen; front() and back() rely
// on that.
struct Polyline {
    std::vector<Point> points;
    bool closed = false;
};

// Splits a path into subpaths of straight pieces. A segment after a close starts at the closed subpath's
// first point, as the pen does.
std::vector<Polyline> flatten(const std::vector<PathSegment>& segments) {
    std::vector<Polyline> out;
    Point pen, start;
    // Must run before the pen moves on, because a subpath opened here, with no move or after a
    // close, begins at the pen's old position.
    auto current = [&]() -> Polyline& {
        if (out.empty() || out.back().closed) {
            out.push_back(Polyline{{pen}, false});
        }
        return out.back();
    };
    for (const auto& s : segments) {
        switch (s.op) {
            case PathSegment::Op::Move:
                pen = start = s.p[0];
                out.push_back(Polyline{{pen}, false});
                break;
            case PathSegment::Op::Line:
                current().points.push_back(s.p[0]);
                pen = s.p[0];
                break;
            case PathSegment::Op::Quad: {
                auto& line = current();
                Point a = pen;
                // Starts at 1 because the pen's point is already in the line; at i = 16, t is 1
                // and u is 0, which gives the end point itself.
                for (int i = 1; i <= kCurveSteps; ++i) {
                    double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
                    line.points.push_back({u * u * a.x + 2 * u * t * s.p[0].x + t * t * s.p[1].x,
                                           u * u * a.y + 2 * u * t * s.p[0].y + t * t * s.p[1].y});
                }
                pen = s.p[1];
                break;
            }
            case PathSegment::Op::Cubic: {
                auto& line = current();
                Point a = pen;
                for (int i = 1; i <= kCurveSteps; ++i) {
                    double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
                    double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
                    line.points.push_back({w0 * a.x + w1 * s.p[0].x + w2 * s.p[1].x + w3 * s.p[2].x,
                                           w0 * a.y + w1 * s.p[0].y + w2 * s.p[1].y + w3 * s.p[2].y});
                }
                pen = s.p[2];
                break;
            }
            case PathSegment::Op::Close:
                if (!out.empty() && !out.back().closed) {
                    out.back().closed = true;
                    pen = out.back().points.front();
                } else {
                    pen = start;
                }
                break;
        }
    }
    return out;
}

// Winding number contribution of the edge a->b around p.
int winding(Point a, Point b, Point p) {
    // The y spans are half open, so a vertex shared by two edges is not counted twice. In the
    // square (0,0), (10,0), (10,10), (0,10) with p at (5,5), the edge at x = 10 has cross 50 and
    // counts 1; the others count 0.
    double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    if (a.y <= p.y) return (b.y > p.y && cross > 0) ? 1 : 0;
    return (b.y <= p.y && cross < 0) ? -1 : 0;
}

double distanceToSegment(Point a, Point b, Point p) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // A zero-length segment takes t = 0 and so measures to a. From (0,0) to (10,0) with p at
    // (13,4), t is 1.3, clamped to 1, and the distance is 5.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

bool GraphicsHitTest::hitPath(const GraphicsItem& item, Point p) {
    bool filled = item.fill.kind != FillStyle::Kind::None;
    bool stroked = !item.line.none;
    if (!filled && !stroked) return false;
    auto lines = flatten(item.segments);
    if (filled) {
        int w = 0;
        for (const auto& line : lines) {
            const auto& pts = line.points;
            // The sum runs across the subpaths, so an inner one wound the opposite way cancels the
            // outer and leaves a hole.
            for (size_t i = 0; i < pts.size(); ++i) w += winding(pts[i], pts[(i + 1) % pts.size()], p);
        }
        if (w != 0) return true;
    }
    if (stroked) {
        // A hairline still takes a finger's edge: at least one pixel wide.
        double half = std::fmax(item.line.thickness, 1.0) / 2;
        for (const auto& line : lines) {
            const auto& pts = line.points;
            for (size_t i = 0; i + 1 < pts.size(); ++i)
                if (distanceToSegment(pts[i], pts[i + 1], p) <= half) return true;
            if (line.closed && pts.size() > 1 && distanceToSegment(pts.back(), pts.front(), p) <= half)
                return true;
        }
    }
    return false;
}

bool GraphicsHitTest::hit(const std::vector<GraphicsItem>& items, Point p) {
    // NaN or infinite coordinates give no usable cross product or distance.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    for (const auto& item : items) {
        if (item.kind == GraphicsItem::Kind::Path) {
            if (hitPath(item, p)) return true;
        } else if (item.box.contains(p)) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
