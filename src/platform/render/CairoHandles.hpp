#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace platform {

// Owning handles for the cairo and pango objects the renderer keeps; each releases its reference.
struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextRelease {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct CairoPatternRelease {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
struct GObjectRelease {
    void operator()(void* o) const { g_object_unref(o); }
};
struct PangoFontDescriptionRelease {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct PangoAttrListRelease {
    void operator()(PangoAttrList* l) const { pango_attr_list_unref(l); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using ContextPtr = std::unique_ptr<cairo_t, CairoContextRelease>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoPatternRelease>;
using PangoContextPtr = std::unique_ptr<PangoContext, GObjectRelease>;
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectRelease>;
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, PangoFontDescriptionRelease>;
using AttrListPtr = std::unique_ptr<PangoAttrList, PangoAttrListRelease>;

// A surface shared between caches and frames (cairo surfaces are reference counted themselves).
inline std::shared_ptr<cairo_surface_t> shareSurface(SurfacePtr s) {
    return std::shared_ptr<cairo_surface_t>(s.release(), CairoSurfaceRelease{});
}

// A new ARGB32 image surface; throws Error when cairo cannot make one.
SurfacePtr makeImageSurface(int width, int height);
// A cairo view onto a BitmapData's pixels (premultiplied ARGB32), valid while the bitmap lives.
SurfacePtr surfaceForBitmap(const void* pixels, int width, int height);

}  // namespace platform
