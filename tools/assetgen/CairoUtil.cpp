/*
 * Small drawing helpers over cairo and pango: surfaces, text layouts, colours given as 0xRRGGBB,
 * and shapes with an outline. The path functions work on the context's current path, so a caller
 * builds a path first and then fills it.
 */
#include "assetgen/CairoUtil.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {

SurfacePtr CairoUtil::surface(int width, int height) {
    return platform::makeImageSurface(width, height);
}

LayoutPtr CairoUtil::layout(cairo_t* cr, const std::string& text, const std::string& family, double pixels,
                            bool bold) {
    LayoutPtr layout(pango_cairo_create_layout(cr));
    platform::FontDescriptionPtr font(pango_font_description_new());
    pango_font_description_set_family(font.get(), family.c_str());
    // Pango counts in units of 1/PANGO_SCALE, and an absolute size is in device units, not points.
    pango_font_description_set_absolute_size(font.get(), pixels * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

void CairoUtil::setColour(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

std::uint32_t CairoUtil::darker(std::uint32_t rgb, double factor) {
    auto channel = [&](int shift) {
        // The factor should lie between 0 and 1, as a result above 255 would spill into the next
        // channel. With 0.5, 0xD7352C becomes 0x6C1B16.
        return static_cast<std::uint32_t>(std::lround(((rgb >> shift) & 0xFF) * factor)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

void CairoUtil::roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = std::numbers::pi;
    // Begins a fresh sub-path so no line is drawn from the current point; each arc then joins to
    // the last by a straight edge.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void CairoUtil::fillWithOutline(cairo_t* cr, std::uint32_t fill, std::uint32_t outline, double outlineWidth) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Half of the stroke falls inside the path and is covered by the fill, so doubling leaves
    // outlineWidth visible outside.
    cairo_set_line_width(cr, 2.0 * outlineWidth);
    setColour(cr, outline);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
