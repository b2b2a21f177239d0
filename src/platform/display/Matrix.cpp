/*
 * Builds, combines and inverts affine transforms as new values, leaving the operands alone.
 * inverted relies on invertible to reject a determinant too small to divide by.
 */
#include "platform/display/Matrix.hpp"

#include <cmath>
#include <numbers>

#include "platform/core/Error.hpp"

namespace platform {

Matrix Matrix::rotationDegrees(double degrees) {
    double r = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// Order matters: translation(10, 0).then(scaling(2, 2)) takes the origin to x = 20, the reverse
// order to x = 10.
Matrix Matrix::then(const Matrix& o) const {
    return {o.a * a + o.c * b,        o.b * a + o.d * b,        o.a * c + o.c * d,
            o.b * c + o.d * d,        o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

bool Matrix::invertible() const {
    double det = determinant();
    return std::isfinite(det) && std::abs(det) > 1e-12;
}

Matrix Matrix::inverted() const {
    if (!invertible()) throw ArgumentError("matrix is not invertible");
    double det = determinant();
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the old one taken through the inverted linear part and negated.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::transformBounds(const Rect& r) const {
    if (r.isNull) return r;
    // A rotation or flip can make a different corner the extreme, so four are compared.
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return Rect::of(l, t, rr - l, bb - t);
}

}  // namespace platform
