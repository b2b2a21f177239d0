#pragma once

#include "orvo/display/core/CoreMC.hpp"
#include "platform/display/Geometry.hpp"

namespace orvo::display::core {

// A library clip that takes its place and size from a rectangle.
class Graphic : public CoreMC {
public:
    // Position first, then size; art of no size keeps its scale.
    void setBounds(const platform::Rect& bounds);
};

}  // namespace orvo::display::core
