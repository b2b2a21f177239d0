#pragma once

#include "platform/display/Geometry.hpp"

namespace platform {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationDegrees(double degrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point applyVector(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // this then other: (other * this)(p) = other(this(p)).
    Matrix then(const Matrix& other) const;
    double determinant() const { return a * d - b * c; }
    bool invertible() const;
    Matrix inverted() const;  // throws ArgumentError when singular
    Rect transformBounds(const Rect& r) const;  // bounds of the transformed corners
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
