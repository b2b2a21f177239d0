#pragma once

#include <array>
#include <cstddef>

#include "platform/display/ColorTransform.hpp"
#include "platform/display/Filter.hpp"
#include "platform/render/CairoHandles.hpp"

namespace platform {

// Pixel work on offscreen ARGB32 surfaces: the filters and colour transforms an object is drawn with.
// The surface holds the object drawn in device pixels with room around it (see margin) for the effect.
class FilterEffects {
public:
    // Device pixels a filter can reach beyond the object's own drawing.
    static double margin(const Filter& filter);
    static void apply(cairo_surface_t* surface, const Filter& filter);
    static void applyColorTransform(cairo_surface_t* surface, const ColorTransform& t);
    static void applyColorMatrix(cairo_surface_t* surface, const std::array<double, 20>& m);
    static size_t applied();  // filters run so far, for tests and benchmarks
};

}  // namespace platform
