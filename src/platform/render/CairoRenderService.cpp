/*
 * Answers text queries through the shared TextEngine and paints a display subtree straight into a
 * bitmap's own pixels with a TreePainter.
 */
#include "platform/render/CairoRenderService.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/render/PaintGeometry.hpp"
#include "platform/render/TextEngine.hpp"
#include "platform/render/TreePainter.hpp"

namespace platform {

TextMetrics CairoRenderService::measureText(const TextField& field) {
    return TextEngine::instance().measure(field);
}

bool CairoRenderService::hasFont(const std::string& family) {
    return TextEngine::instance().hasFont(family);
}

void CairoRenderService::drawToBitmap(const DisplayObject& source, BitmapData& target, const Matrix& m,
                                      bool smoothing) {
    (void)smoothing;  // bitmaps inside keep their own smoothing
    // A matrix that cannot be drawn with leaves the target untouched.
    if (!PaintGeometry::drawable(m)) return;
    SurfacePtr surface = surfaceForBitmap(target.data(), target.width(), target.height());
    {
        ContextPtr cr(cairo_create(surface.get()));
        TreePainter painter;
        TreePainter::Options options;
        Matrix placed = source.concatenatedMatrix();
        // Masks sit where the tree puts them; carry them along with the source into the bitmap.
        options.stageToDevice = placed.invertible() ? placed.inverted().then(m) : m;
        options.limit = Rect::of(0, 0, target.width(), target.height());
        options.keepGroups = false;
        painter.paint(cr.get(), source, m, options);
    }
    // The context is already released by the scope above; the flush completes pending drawing
    // before touch is called.
    cairo_surface_flush(surface.get());
    target.touch();
}

}  // namespace platform
