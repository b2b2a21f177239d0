/*
 * Creates cairo image surfaces, either with their own pixels or over existing ones, and turns
 * cairo's error status into an Error.
 */
#include "platform/render/CairoHandles.hpp"

#include <string>

#include "platform/core/Error.hpp"

namespace platform {

SurfacePtr makeImageSurface(int width, int height) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // On failure cairo returns an error surface, not null, so only the status tells; s releases it
    // when the throw unwinds.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw Error("cannot make a drawing surface of " + std::to_string(width) + "x" +
                    std::to_string(height));
    return s;
}

SurfacePtr surfaceForBitmap(const void* pixels, int width, int height) {
    // cairo only reads from a source surface; the bitmap's rows are exactly width * 4 bytes.
    auto* data = static_cast<unsigned char*>(const_cast<void*>(pixels));
    // cairo does not copy these pixels, so they must outlive the surface.
    SurfacePtr s(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw Error("cannot wrap a bitmap of " + std::to_string(width) + "x" + std::to_string(height));
    return s;
}

}  // namespace platform
