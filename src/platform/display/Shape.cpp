/*
 * Wires the shape's graphics so that a reported change invalidates it.
 */
#include "platform/display/Shape.hpp"

namespace platform {

Shape::Shape() {
    _graphics.setChangeHandler([this] { invalidate(); });
}

}  // namespace platform
