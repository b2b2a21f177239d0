#pragma once

#include <cstdint>
#include <string>

#include "platform/render/CairoHandles.hpp"

namespace assetgen {

// The platform's own cairo and pango handles.
using platform::ContextPtr;
using platform::LayoutPtr;
using platform::SurfacePtr;

class CairoUtil {
public:
    // Throws when cairo cannot make the surface.
    static SurfacePtr surface(int width, int height);
    // A layout of `text` in `family` at `pixels` px; bold when asked.
    static LayoutPtr layout(cairo_t* cr, const std::string& text, const std::string& family, double pixels,
                            bool bold);
    static void setColour(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0);
    static std::uint32_t darker(std::uint32_t rgb, double factor);
    // Fills the current path with an outline round it. The outline is stroked first and the fill laid
    // over it, so the overlapping strokes inside a glyph never show.
    static void fillWithOutline(cairo_t* cr, std::uint32_t fill, std::uint32_t outline, double outlineWidth);
    static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
};

}  // namespace assetgen
