#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"

namespace platform {

// A plain vector drawing with no children and no class of its own.
class Shape : public DisplayObject {
public:
    Shape();
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }
    bool hitTestLocal(Point local) const override { return _graphics.hitTest(local); }

protected:
    Rect contentBounds() const override { return _graphics.bounds(); }

private:
    Graphics _graphics;
};

}  // namespace platform
