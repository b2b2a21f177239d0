/*
 * Gives value-type arithmetic for points and rectangles, where isNull separates a rectangle
 * holding nothing from a zero-sized one that still has a position.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// Axis-aligned rectangle. An empty rectangle (width or height <= 0 from nothing) unites as nothing.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool isNull = true;  // no content at all, as opposed to a zero-sized point of content

    static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, false}; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const { return !isNull && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    bool intersects(const Rect& o) const {
        // The comparisons are strict, so rectangles sharing only an edge do not intersect: x 0..10
        // against 10..20 fails on 10 < 10, and intersected() then returns a null Rect.
        return !isNull && !o.isNull && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Rect united(const Rect& o) const {
        // A null side is skipped, or its default 0, 0 would stretch the union to the origin.
        if (isNull) return o;
        if (o.isNull) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return of(l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t);
    }
    Rect intersected(const Rect& o) const {
        if (!intersects(o)) return Rect{};
        double l = std::max(x, o.x), t = std::max(y, o.y);
        return of(l, t, std::min(right(), o.right()) - l, std::min(bottom(), o.bottom()) - t);
    }
    // A null rectangle stays null, so padding never turns nothing into content.
    Rect inflated(double d) const { return isNull ? *this : of(x - d, y - d, width + 2 * d, height + 2 * d); }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
