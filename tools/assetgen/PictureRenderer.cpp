/*
 * Renders square PNG pictures for words and letters: an emoji glyph, a coloured card with the word
 * on it, a hand-coded drawing or an outlined letter. Each kind makes its own surface and context,
 * measures text with Pango where it has any, paints, and saves as the last step. An error thrown
 * while drawing therefore leaves no new file.
 */
#include "assetgen/PictureRenderer.hpp"

#include "assetgen/CairoUtil.hpp"
#include "assetgen/PictureDrawings.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace assetgen {

namespace {

// The palette of the course's colour buttons.
constexpr std::array<std::uint32_t, 6> kPalette = {0x40A50A, 0xFEE300, 0xFE1200,
                                                   0x0091FB, 0xFE9F00, 0xFF83EE};

void save(cairo_surface_t* surface, const std::filesystem::path& png) {
    // Makes sure that all pending drawing has reached the surface before it is read.
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, png.string().c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

// Weighs the channels by how bright they look. Against the limit of 0.6 used for card text, yellow
// (0.85), orange (0.66) and pink (0.65) count as light, while green (0.52), blue (0.48) and red
// (0.26) count as dark.
double luminance(std::uint32_t rgb) {
    const double r = ((rgb >> 16) & 0xFF) / 255.0;
    const double g = ((rgb >> 8) & 0xFF) / 255.0;
    const double b = (rgb & 0xFF) / 255.0;
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// Counts the glyphs that take room, and checks they all come from the emoji font.
void checkEmoji(PangoLayout* layout, const std::string& glyph) {
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
        throw std::runtime_error("the emoji font has no glyph for '" + glyph + "'");
    }
    int visible = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (run == nullptr) {
            // A null run marks the end of a line. `continue` jumps to the loop's condition, so the
            // iterator still moves on.
            continue;
        }
        PangoFontDescription* desc = pango_font_describe(run->item->analysis.font);
        // Copied into a string, because the name belongs to the description freed on the next
        // line.
        const std::string family = pango_font_description_get_family(desc);
        pango_font_description_free(desc);
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            // Glyphs without width take no room and are not counted. A sequence that the font
            // cannot join into one picture shows up as two or more visible glyphs and is refused
            // below.
            if (run->glyphs->glyphs[i].geometry.width > 0) {
                ++visible;
                if (family != PictureRenderer::kEmojiFont) {
                    // The iterator has no owning wrapper, so it must be freed by hand before the
                    // throw.
                    pango_layout_iter_free(iter);
                    throw std::runtime_error("'" + glyph + "' is drawn by " + family +
                                             ", not by the emoji font");
                }
            }
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    if (visible != 1) {
        throw std::runtime_error("'" + glyph + "' is " + std::to_string(visible) +
                                 " glyphs in the emoji font, not one picture");
    }
}

// Draws `layout` so its ink box is centred in the square and fills `fill` of it.
void fitInk(cairo_t* cr, PangoLayout* layout, int size, double fill) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    if (ink.width <= 0 || ink.height <= 0) {
        throw std::runtime_error("the glyph draws nothing");
    }
    // The longer side decides, so the glyph keeps its shape and fits both ways. With size 512,
    // fill 0.9 and ink of 400 by 300, the scale is 460.8 / 400 = 1.152.
    const double scale = fill * size / std::max(ink.width, ink.height);
    cairo_save(cr);
    // Cairo applies these to the drawing in reverse order: the ink's centre moves to the origin,
    // is scaled there, then moves to the middle of the square.
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
    // The layout was made before the scale changed, so Pango must be told to fit it to the new
    // transformation.
    pango_cairo_update_layout(cr, layout);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

}  // namespace

// An FNV-1a hash, so a word gets the same colour on every run and platform: "a" hashes to
// 0xE40C292C, which modulo 6 is 4, the orange. Changing the size or order of the palette recolours
// existing cards.
std::uint32_t PictureRenderer::cardColour(const std::string& word) {
    std::uint32_t h = 2166136261u;
    for (char c : word) {
        // The unsigned cast keeps bytes above 127 from being sign-extended, which would differ
        // between platforms.
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return kPalette[h % kPalette.size()];
}

void PictureRenderer::emoji(const std::string& glyph, int size, const std::filesystem::path& png) {
    SurfacePtr surface = CairoUtil::surface(size, size);
    ContextPtr cr(cairo_create(surface.get()));
    LayoutPtr layout = CairoUtil::layout(cr.get(), glyph, kEmojiFont, size * 0.75, false);
    // Must come before fitting and saving, so that a glyph from a substitute font is never
    // written.
    checkEmoji(layout.get(), glyph);
    fitInk(cr.get(), layout.get(), size, 0.9);
    save(surface.get(), png);
}

void PictureRenderer::card(const std::string& word, int size, const std::filesystem::path& png) {
    SurfacePtr surface = CairoUtil::surface(size, size);
    ContextPtr cr(cairo_create(surface.get()));
    const std::uint32_t colour = cardColour(word);
    const double inset = size * 0.06;
    const double side = size - 2 * inset;
    CairoUtil::roundedRect(cr.get(), inset, inset, side, side, size * 0.14);
    CairoUtil::setColour(cr.get(), colour);
    // Keeps the path, so the border below follows the same rounded shape.
    cairo_fill_preserve(cr.get());
    cairo_set_line_width(cr.get(), size * 0.025);
    CairoUtil::setColour(cr.get(), CairoUtil::darker(colour, 0.7));
    cairo_stroke(cr.get());

    // Takes one byte, so the word must start with an ASCII character; an empty word makes at()
    // throw.
    const std::string first(1, static_cast<char>(std::tolower(static_cast<unsigned char>(word.at(0)))));
    LayoutPtr big = CairoUtil::layout(cr.get(), first, kTextFont, size * 0.55, true);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(big.get(), &ink, nullptr);
    // Subtracting the ink's own centre puts the visible letter, not its line box, at the middle of
    // the width and 40% down.
    cairo_move_to(cr.get(), size / 2.0 - (ink.x + ink.width / 2.0), size * 0.40 - (ink.y + ink.height / 2.0));
    pango_cairo_layout_path(cr.get(), big.get());
    CairoUtil::fillWithOutline(cr.get(), 0xFFFFFF, CairoUtil::darker(colour, 0.6), size * 0.014);

    LayoutPtr small = CairoUtil::layout(cr.get(), word, kTextFont, size * 0.13, true);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(small.get(), nullptr, &logical);
    const double maxWidth = side * 0.86;
    // Long words are scaled down and short ones are not enlarged. At size 200 the limit is 176 *
    // 0.86 = 151, so a word 200 wide is drawn at about 0.76.
    const double shrink = logical.width > maxWidth ? maxWidth / logical.width : 1.0;
    cairo_save(cr.get());
    // The origin moves to the text's centre first, so the shrink leaves the word centred there.
    cairo_translate(cr.get(), size / 2.0, size * 0.80);
    cairo_scale(cr.get(), shrink, shrink);
    cairo_move_to(cr.get(), -logical.width / 2.0, -logical.height / 2.0);
    pango_cairo_layout_path(cr.get(), small.get());
    // White on the dark cards; on the light ones (yellow, pink) white would barely show.
    CairoUtil::setColour(cr.get(), luminance(colour) > 0.6 ? CairoUtil::darker(colour, 0.35) : 0xFFFFFF);
    cairo_fill(cr.get());
    cairo_restore(cr.get());
    save(surface.get(), png);
}

void PictureRenderer::drawn(const std::string& word, int size, const std::filesystem::path& png) {
    SurfacePtr surface = CairoUtil::surface(size, size);
    ContextPtr cr(cairo_create(surface.get()));
    PictureDrawings::draw(cr.get(), word, size);
    save(surface.get(), png);
}

void PictureRenderer::letter(char glyph, std::uint32_t colour, int size, const std::filesystem::path& png) {
    SurfacePtr surface = CairoUtil::surface(size, size);
    ContextPtr cr(cairo_create(surface.get()));
    LayoutPtr layout = CairoUtil::layout(cr.get(), std::string(1, glyph), kTextFont, size * 0.7, true);
    // Every letter sits on the same baseline, so capitals and small letters line up side by side.
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    // Across, the visible ink is centred; down, the line box is used, whose height comes from the
    // font rather than from the letter's shape.
    const double x = size / 2.0 - (ink.x + ink.width / 2.0);
    const double y = size / 2.0 - logical.height / 2.0;
    cairo_move_to(cr.get(), x, y);
    pango_cairo_layout_path(cr.get(), layout.get());
    // The outline grows with the picture but stays at least 1.5 wide, which takes effect below a
    // size of about 83.
    CairoUtil::fillWithOutline(cr.get(), colour, CairoUtil::darker(colour, 0.55),
                               std::max(1.5, size * 0.018));
    save(surface.get(), png);
}

}  // namespace assetgen
