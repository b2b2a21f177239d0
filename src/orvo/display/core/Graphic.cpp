/*
 * Copies a rectangle's four values onto a clip's position and size.
 */
#include "orvo/display/core/Graphic.hpp"

namespace orvo::display::core {

void Graphic::setBounds(const platform::Rect& bounds) {
    setX(bounds.x);
    setY(bounds.y);
    setWidth(bounds.width);
    setHeight(bounds.height);
}

}  // namespace orvo::display::core
