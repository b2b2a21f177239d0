#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/ColorTransform.hpp"
#include "platform/display/DisplayChanges.hpp"
#include "platform/display/Filter.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform {

class Container;
class Stage;

// A node of the display tree. Parents own children (shared_ptr); the parent link is weak.
// Rotations are in degrees. rotationX and rotationY turn the object about its horizontal and vertical axis,
// shown as a cosine-scaled projection in the object's own space.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // --- transform ---
    double x() const { return _x; }
    double y() const { return _y; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double rotation() const { return _rotation; }
    double rotationX() const { return _rotationX; }
    double rotationY() const { return _rotationY; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double degrees);  // kept in (-180, 180]
    void setRotationX(double degrees);
    void setRotationY(double degrees);

    // The displayed size in the parent's space: the bounds of the content transformed by this object's
    // matrix. Setting it rescales scaleX (or scaleY); content of no size keeps its scale.
    double width() const;
    double height() const;
    virtual void setWidth(double v);
    virtual void setHeight(double v);

    Matrix matrix() const;              // local transform built from the properties
    void setMatrix(const Matrix& m);    // decomposed into x, y, scale and rotation
    Matrix concatenatedMatrix() const;  // local to the top of the tree (the stage when attached)
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;  // throws ArgumentError when the object is squashed to nothing

    // Bounds of this object's content (children included) in `space`'s coordinates; null means the
    // top of this object's tree.
    Rect getBounds(const DisplayObject* space) const;
    // Bounds of the content in its own coordinates, children included.
    virtual Rect localBounds() const;

    // --- appearance ---
    double alpha() const { return _alpha; }
    void setAlpha(double v);  // clamped to 0..1
    bool visible() const { return _visible; }
    void setVisible(bool v);
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);  // the mask is not drawn itself
    bool isMask() const { return _maskUsers > 0; }

    const std::vector<std::shared_ptr<const Filter>>& filters() const { return _filters; }
    void setFilters(std::vector<std::shared_ptr<const Filter>> filters);

    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& t);
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode);

    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v);
    const std::optional<Matrix>& cacheAsBitmapMatrix() const { return _cacheMatrix; }
    void setCacheAsBitmapMatrix(std::optional<Matrix> m);

    // --- input ---
    bool pointerEnabled() const { return _pointerEnabled; }
    void setPointerEnabled(bool v) {
        if (v != _pointerEnabled) _pointerEnabled = v, DisplayChanges::note();
    }
    bool handCursor() const { return _handCursor; }
    void setHandCursor(bool v) { _handCursor = v; }
    bool tabEnabled() const { return _tabEnabled; }
    void setTabEnabled(bool v) { _tabEnabled = v; }
    // Whether a point in local coordinates lies on this object's own drawn content (not its children's).
    virtual bool hitTestLocal(Point local) const;

    // --- tree ---
    std::shared_ptr<Container> parent() const { return _parent.lock(); }
    std::shared_ptr<Stage> stage() const;
    bool onStage() const { return stage() != nullptr; }
    // The document object of the movie this object belongs to: the nearest self-or-ancestor marked as a
    // movie root; null when there is none.
    std::shared_ptr<DisplayObject> root() const;
    bool isMovieRoot() const { return _movieRoot; }
    void setMovieRoot(bool v) { _movieRoot = v; }

    // --- drawing bookkeeping ---
    // Bumped on every change that alters how this object itself looks or where it stands.
    uint64_t revision() const { return _revision + _placeRevision + _alphaRevision; }
    // The same, less moves of x and y and changes of alpha: what an offscreen picture of the object
    // (filter spread included) depends on, since it is composited with the alpha of the moment; so one
    // kept while the object only moves or fades is still good.
    uint64_t lookRevision() const { return _revision; }
    void invalidate();

    // Numeric properties by name, for the tweening facility and data-driven set-up. Subclasses add theirs.
    virtual bool hasNumericProperty(const std::string& name) const;
    virtual double numericProperty(const std::string& name) const;  // throws ArgumentError for unknown names
    virtual void setNumericProperty(const std::string& name, double value);

protected:
    std::shared_ptr<EventDispatcher> eventParent() const override;
    void listenersChanged(const std::string& type) override;
    // Bounds of this object's own drawing, without children.
    virtual Rect contentBounds() const { return Rect{}; }

private:
    friend class Container;
    void moved();
    void setScaleForSize(double target, bool horizontal);

    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _rotationX = 0, _rotationY = 0;
    double _alpha = 1;
    bool _visible = true;
    std::string _name;
    std::weak_ptr<Container> _parent;
    std::shared_ptr<DisplayObject> _mask;
    int _maskUsers = 0;
    std::vector<std::shared_ptr<const Filter>> _filters;
    ColorTransform _colorTransform;
    BlendMode _blendMode = BlendMode::Normal;
    bool _cacheAsBitmap = false;
    std::optional<Matrix> _cacheMatrix;
    bool _pointerEnabled = true, _handCursor = false, _tabEnabled = false;
    bool _movieRoot = false;
    uint64_t _revision = 1;
    uint64_t _placeRevision = 0;
    uint64_t _alphaRevision = 0;
};

}  // namespace platform
