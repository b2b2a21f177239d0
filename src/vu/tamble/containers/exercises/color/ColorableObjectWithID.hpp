#pragma once

#include <cstdint>

#include "vu/tamble/containers/exercises/color/ColorableObject.hpp"

namespace vu::tamble::containers::exercises::color {

// An area that takes only its own colour; solved once coloured.
class ColorableObjectWithID : public ColorableObject {
public:
    // The required colour; set by the exercise.
    uint32_t ID = 0;

    bool isSolved() const override { return _color != 0; }
};

}  // namespace vu::tamble::containers::exercises::color
