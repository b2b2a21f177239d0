#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace assetgen {

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct LayoutFree {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
struct FontFree {
    void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using ContextPtr = std::unique_ptr<cairo_t, ContextFree>;
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutFree>;
using FontPtr = std::unique_ptr<PangoFontDescription, FontFree>;

class CairoUtil {
public:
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
