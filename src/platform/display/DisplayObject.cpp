/*
 * Keeps placement and look as separate numbers and builds the matrix from them on demand. Changes
 * raise one of three counters, for position (setX, setY), for alpha, or the general revision, and
 * also the process-wide count in DisplayChanges. Global coordinates come from chaining the
 * matrices of the parents up to the top of the tree. Width and height are not stored: reading them
 * transforms localBounds, which Container widens to its children, and writing them solves for a
 * scale.
 */
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Error.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/DisplayChanges.hpp"
#include "platform/display/EnterFrameRegistry.hpp"
#include "platform/display/Stage.hpp"

namespace platform {

namespace {
void requireFinite(double v, const char* what) {
    if (!std::isfinite(v)) throw ArgumentError(std::string(what) + " must be a finite number");
}
double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, 540 becomes
// 180, and -180 becomes 180.
double normaliseDegrees(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The registry was given a plain this pointer, so the entry must go before the object does.
    EnterFrameRegistry::remove(this);
    // A mask whose last user is gone is drawn again.
    if (_mask) --_mask->_maskUsers, _mask->invalidate();
}

void DisplayObject::invalidate() {
    ++_revision;
    DisplayChanges::note();
}

// Counts position changes apart from the general revision, so a plain move leaves _revision
// untouched.
void DisplayObject::moved() {
    ++_placeRevision;
    DisplayChanges::note();
}

void DisplayObject::setX(double v) {
    requireFinite(v, "x");
    if (v != _x) _x = v, moved();
}
void DisplayObject::setY(double v) {
    requireFinite(v, "y");
    if (v != _y) _y = v, moved();
}
void DisplayObject::setScaleX(double v) {
    requireFinite(v, "scaleX");
    if (v != _scaleX) _scaleX = v, invalidate();
}
void DisplayObject::setScaleY(double v) {
    requireFinite(v, "scaleY");
    if (v != _scaleY) _scaleY = v, invalidate();
}
void DisplayObject::setRotation(double d) {
    requireFinite(d, "rotation");
    // Normalised before the comparison, so setting 370 on an object at 10 changes nothing.
    // rotationX and rotationY are stored as given.
    d = normaliseDegrees(d);
    if (d != _rotation) _rotation = d, invalidate();
}
void DisplayObject::setRotationX(double d) {
    requireFinite(d, "rotationX");
    if (d != _rotationX) _rotationX = d, invalidate();
}
void DisplayObject::setRotationY(double d) {
    requireFinite(d, "rotationY");
    if (d != _rotationY) _rotationY = d, invalidate();
}
void DisplayObject::setAlpha(double v) {
    requireFinite(v, "alpha");
    // Out-of-range values are clamped, not refused: 1.5 is stored as 1. Only a non-finite alpha
    // throws.
    v = std::clamp(v, 0.0, 1.0);
    if (v != _alpha) _alpha = v, ++_alphaRevision, DisplayChanges::note();
}
void DisplayObject::setVisible(bool v) {
    if (v != _visible) _visible = v, invalidate();
}

Matrix DisplayObject::matrix() const {
    // Turning about the vertical (horizontal) axis is shown by shrinking the width (height) by its cosine.
    double sx = _scaleX * std::cos(toRadians(_rotationY));
    double sy = _scaleY * std::cos(toRadians(_rotationX));
    double r = toRadians(_rotation);
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, _x, _y};
}

// Splits a matrix into scale, rotation and position. The values are checked before any is stored,
// so a refused matrix leaves the object unchanged. Skew has no field here and is not kept.
void DisplayObject::setMatrix(const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) requireFinite(v, "matrix");
    _x = m.tx;
    _y = m.ty;
    _scaleX = std::hypot(m.a, m.b);
    _scaleY = std::hypot(m.c, m.d);
    // A mirror image is put on scaleY: a = -1, d = 1 gives scaleX 1, scaleY -1 and rotation 180,
    // from which matrix() rebuilds a = -1, d = 1.
    if (m.determinant() < 0) _scaleY = -_scaleY;
    _rotation = _scaleX > 0 ? normaliseDegrees(std::atan2(m.b, m.a) * 180.0 / std::numbers::pi) : 0;
    _rotationX = _rotationY = 0;
    invalidate();
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // The object's own matrix applies first, then each parent's outwards, including that of the
    // topmost one.
    for (auto p = parent(); p; p = p->parent()) m = m.then(p->matrix());
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().apply(p);
}

Rect DisplayObject::localBounds() const {
    return contentBounds();
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    if (space == this) return localBounds();
    Matrix m = concatenatedMatrix();
    // A null space means global coordinates. A space whose matrix cannot be inverted, such as one
    // scaled to zero, yields the default Rect.
    if (space) {
        Matrix back = space->concatenatedMatrix();
        if (!back.invertible()) return Rect{};
        m = m.then(back.inverted());
    }
    return m.transformBounds(localBounds());
}

double DisplayObject::width() const {
    Rect r = matrix().transformBounds(localBounds());
    return r.isNull ? 0 : r.width;
}

double DisplayObject::height() const {
    Rect r = matrix().transformBounds(localBounds());
    return r.isNull ? 0 : r.height;
}

void DisplayObject::setScaleForSize(double target, bool horizontal) {
    if (!std::isfinite(target) || target < 0)
        throw ArgumentError(std::string(horizontal ? "width" : "height") + " must be a finite number >= 0");
    Rect local = localBounds();
    double W = local.isNull ? 0 : local.width, H = local.isNull ? 0 : local.height;
    // Content of no size cannot be scaled to a size: leave the scale alone rather than divide by zero.
    if ((horizontal ? W : H) <= 0) return;
    double r = toRadians(_rotation);
    double cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
    double cy = std::abs(std::cos(toRadians(_rotationY))), cx = std::abs(std::cos(toRadians(_rotationX)));
    // A mirrored object stays mirrored: the sign is set aside here and put back on the solved
    // scale.
    double sign = horizontal ? (_scaleX < 0 ? -1 : 1) : (_scaleY < 0 ? -1 : 1);
    // Displayed width = |sx| cy cos W + |sy| cx sin H; displayed height = |sx| cy sin W + |sy| cx cos H.
    double coefficient = horizontal ? cy * cs * W : cx * cs * H;
    // The share of the size that comes from the other axis once the object is turned; the scale
    // being solved for cannot change it.
    double rest = horizontal ? std::abs(_scaleY) * cx * sn * H : std::abs(_scaleX) * cy * sn * W;
    double scale;
    // Content 100 by 50, unscaled and turned 30 degrees, has coefficient 86.6 and rest 25, so a
    // width of 50 gives scaleX 25 / 86.6 = 0.289. The current scale is not in the coefficient, so
    // an object scaled to 0 can be sized again.
    if (coefficient > 1e-12 && target >= rest) {
        scale = (target - rest) / coefficient;
    } else {
        // Here the formula has no usable answer: the other axis alone exceeds the target, or this
        // axis barely adds to the size, as at 90 degrees. The present scale is multiplied by
        // target / current instead.
        double current = horizontal ? width() : height();
        if (current <= 0) return;
        scale = std::abs(horizontal ? _scaleX : _scaleY) * target / current;
    }
    if (horizontal)
        setScaleX(sign * scale);
    else
        setScaleY(sign * scale);
}

void DisplayObject::setWidth(double v) {
    setScaleForSize(v, true);
}

void DisplayObject::setHeight(double v) {
    setScaleForSize(v, false);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) throw ArgumentError("an object cannot mask itself");
    // _maskUsers counts the objects using a mask, so the old mask is released before the pointer
    // is replaced; the destructor gives back the last count.
    if (_mask) --_mask->_maskUsers, _mask->invalidate();
    _mask = std::move(mask);
    if (_mask) ++_mask->_maskUsers, _mask->invalidate();
    invalidate();
}

void DisplayObject::setFilters(std::vector<std::shared_ptr<const Filter>> filters) {
    std::erase(filters, nullptr);
    _filters = std::move(filters);
    invalidate();
}

void DisplayObject::setColorTransform(const ColorTransform& t) {
    _colorTransform = t;
    invalidate();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    _blendMode = mode;
    invalidate();
}

void DisplayObject::setCacheAsBitmap(bool v) {
    _cacheAsBitmap = v;
    invalidate();
}

void DisplayObject::setCacheAsBitmapMatrix(std::optional<Matrix> m) {
    _cacheMatrix = m;
    invalidate();
}

bool DisplayObject::hitTestLocal(Point local) const {
    return contentBounds().contains(local);
}

std::shared_ptr<Stage> DisplayObject::stage() const {
    const DisplayObject* top = this;
    std::shared_ptr<Container> p = parent();
    while (p) {
        top = p.get();
        p = p->parent();
    }
    // Only a Stage at the very top counts; a detached tree gives null, and a stage returns itself.
    if (auto s = dynamic_cast<const Stage*>(top))
        return std::static_pointer_cast<Stage>(const_cast<Stage*>(s)->shared_from_this());
    return nullptr;
}

// Finds the nearest object flagged _movieRoot, starting with this one, so a flagged object is its
// own root even without a parent.
std::shared_ptr<DisplayObject> DisplayObject::root() const {
    if (_movieRoot) {
        auto self = weak_from_this().lock();
        return std::static_pointer_cast<DisplayObject>(std::const_pointer_cast<Object>(self));
    }
    for (auto p = parent(); p; p = p->parent())
        if (p->_movieRoot) return p;
    return nullptr;
}

std::shared_ptr<EventDispatcher> DisplayObject::eventParent() const {
    return parent();
}

void DisplayObject::listenersChanged(const std::string& type) {
    if (type != Event::ENTER_FRAME) return;
    // Asks whether listeners remain, so removing one of several keeps the object registered.
    if (hasEventListener(type))
        EnterFrameRegistry::add(this);
    else
        EnterFrameRegistry::remove(this);
}

bool DisplayObject::hasNumericProperty(const std::string& n) const {
    // These names must match the branches of numericProperty and setNumericProperty, which throw
    // for any other name.
    static const char* names[] = {"x",         "y",         "scaleX", "scaleY", "rotation",
                                  "rotationX", "rotationY", "alpha",  "width",  "height"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* s) { return n == s; });
}

double DisplayObject::numericProperty(const std::string& n) const {
    if (n == "x") return _x;
    if (n == "y") return _y;
    if (n == "scaleX") return _scaleX;
    if (n == "scaleY") return _scaleY;
    if (n == "rotation") return _rotation;
    if (n == "rotationX") return _rotationX;
    if (n == "rotationY") return _rotationY;
    if (n == "alpha") return _alpha;
    if (n == "width") return width();
    if (n == "height") return height();
    throw ArgumentError("unknown numeric property \"" + n + "\"");
}

// Goes through the setters, so their checks and adjustments apply: writing 2 to "alpha" reads back
// as 1, and "width" changes scaleX.
void DisplayObject::setNumericProperty(const std::string& n, double v) {
    if (n == "x") return setX(v);
    if (n == "y") return setY(v);
    if (n == "scaleX") return setScaleX(v);
    if (n == "scaleY") return setScaleY(v);
    if (n == "rotation") return setRotation(v);
    if (n == "rotationX") return setRotationX(v);
    if (n == "rotationY") return setRotationY(v);
    if (n == "alpha") return setAlpha(v);
    if (n == "width") return setWidth(v);
    if (n == "height") return setHeight(v);
    throw ArgumentError("unknown numeric property \"" + n + "\"");
}

}  // namespace platform
