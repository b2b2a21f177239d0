#pragma once

#include <vector>

#include "platform/display/Geometry.hpp"
#include "platform/display/Graphics.hpp"

namespace platform {

// Whether a point lies on drawn content: inside a fill by the non-zero rule (each subpath closed for
// filling), within half the thickness of a stroke, or inside an image or glyph box. Curves are flattened
// finely enough for a finger. Non-scaling lines are measured in local units, since the drawing does not
// know the scale it is shown at.
class GraphicsHitTest {
public:
    static bool hit(const std::vector<GraphicsItem>& items, Point p);
    static bool hitPath(const GraphicsItem& item, Point p);
};

}  // namespace platform
