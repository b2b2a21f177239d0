#pragma once

#include <memory>

#include "platform/display/Geometry.hpp"
#include "platform/display/Matrix.hpp"

namespace platform {

class Container;
class DisplayObject;

// Finds what a stage point is over, the way pointer input sees the tree: topmost first, following drawn
// shapes. Invisible objects, objects used as masks, objects with pointer input off and objects squashed
// to no area are passed over with everything inside them; alpha does not matter. A container's own
// drawing lies beneath its children. A mask clips the area of the object it masks.
class HitTest {
public:
    // The deepest object that takes the point, after pointerChildren == false has handed it to the
    // outermost such container; null when the point is over nothing but the root itself.
    static std::shared_ptr<DisplayObject> target(const Container& root, Point rootPoint);
    // Whether the drawn content of `object` and its visible descendants covers a point given in the
    // coordinates of the top of its tree, pointer flags aside. Masks are tested this way.
    static bool covers(const DisplayObject& object, Point topPoint);

private:
    static std::shared_ptr<DisplayObject> find(const std::shared_ptr<DisplayObject>& node,
                                               const Matrix& parent, Point p);
    static bool coversUnder(const DisplayObject& node, const Matrix& toTop, Point p, bool checkVisible);
    static bool maskAllows(const DisplayObject& node, Point p);
};

}  // namespace platform
