/*
 * Draws the intro as a function of the spec and the time alone, so frames keep no state between
 * them. The render step builds the soundtrack first, then gives the video writer a callback that
 * turns a frame index into seconds and paints background, bubbles and letters, in that order.
 * Picture and sound both take their length from the rounded frame count.
 */
#include "assetgen/IntroRenderer.hpp"

#include "assetgen/CairoUtil.hpp"
#include "assetgen/MediaWriter.hpp"
#include "assetgen/PictureRenderer.hpp"
#include "assetgen/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

struct Slot {
    double x;
    double y;
};

// Two rows, the first one letter longer when the count is odd.
double slotSpacing(const IntroSpec& spec) {
    const std::size_t top = (spec.letters.size() + 1) / 2;
    // The longer top row sets the spacing of both: 7 letters on a 640-wide frame give 640 * 0.9 /
    // 4 = 144, capped to 140.
    return std::min(140.0, spec.width * 0.9 / static_cast<double>(top));
}

std::vector<Slot> layoutSlots(const IntroSpec& spec) {
    const std::size_t n = spec.letters.size();
    const std::size_t top = (n + 1) / 2;
    const double spacing = slotSpacing(spec);
    std::vector<Slot> slots;
    for (std::size_t i = 0; i < n; ++i) {
        const bool first = i < top;
        const std::size_t inRow = first ? top : n - top;
        const std::size_t k = first ? i : i - top;
        // Centres the row: three letters sit at -1, 0 and 1 spacings from the middle, two at -0.5
        // and 0.5.
        const double x =
            spec.width / 2.0 + (static_cast<double>(k) - (static_cast<double>(inRow) - 1) / 2.0) * spacing;
        slots.push_back({x, spec.height * (first ? 0.40 : 0.66)});
    }
    return slots;
}

void drawBubbles(const IntroSpec& spec, double t, cairo_t* cr) {
    for (int i = 0; i < 14; ++i) {
        const double speed = 30.0 + 9.0 * (i % 5);
        const double r = 14.0 + 7.0 * ((i * 7) % 5);
        const double x = std::fmod(73.0 * i * 7.3 + 40.0, spec.width);
        const double span = spec.height + 2 * r;
        // Rises from just below the frame to just above it, so the wrap back to the bottom happens
        // out of sight.
        const double y = spec.height + r - std::fmod(i * 97.0 + speed * t, span);
        CairoUtil::setColour(cr, spec.colours[static_cast<std::size_t>(i) % spec.colours.size()], 0.18);
        cairo_arc(cr, x + 12.0 * std::sin(t * 1.3 + i), y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

}  // namespace

int IntroRenderer::frameCount(const IntroSpec& spec) {
    return static_cast<int>(std::lround(spec.seconds * spec.fps));
}

void IntroRenderer::drawFrame(const IntroSpec& spec, double t, cairo_t* cr) {
    CairoUtil::setColour(cr, spec.background);
    cairo_paint(cr);
    drawBubbles(spec, t, cr);
    const auto slots = layoutSlots(spec);
    const double allLanded = spec.first + spec.interval * static_cast<double>(spec.letters.size() - 1);
    for (std::size_t i = 0; i < spec.letters.size(); ++i) {
        const double land = spec.first + spec.interval * static_cast<double>(i);
        const double start = land - spec.fall;
        if (t < start) {
            continue;
        }
        double y = slots[i].y;
        double angle = 0.0;
        double sx = 1.0;
        double sy = 1.0;
        if (t < land) {
            const double u = (t - start) / spec.fall;
            const double from = -120.0;
            // Squaring u makes the fall speed up: halfway through its time a letter has covered a
            // quarter of the way. The tilt reaches zero at u = 1, so nothing jumps on landing.
            y = from + (slots[i].y - from) * u * u;
            angle = (i % 2 == 0 ? -1.0 : 1.0) * 0.4 * (1.0 - u);
        } else {
            const double d = t - land;
            // The absolute sine keeps the bounce above the slot, touching it every 0.3125 s, and
            // is zero at landing, where the fall ends.
            y -= 36.0 * std::exp(-5.0 * d) * std::fabs(std::sin(2.0 * kPi * 1.6 * d));
            const double squash = 0.22 * std::exp(-14.0 * d);
            sx += squash;
            sy -= squash;
            // The wave waits until half a second after the last landing and grows over 0.4 s, so
            // letters leave their rest smoothly; the lag per index makes it travel.
            const double wave = t - (allLanded + 0.5);
            if (wave > 0.0) {
                y -= 14.0 * std::min(1.0, wave / 0.4) *
                     std::sin(2.0 * kPi * 1.1 * wave - 0.55 * static_cast<double>(i));
            }
        }
        // Needs a colour for each letter, as at() throws past the end; the bubbles cycle through
        // the list instead.
        const std::uint32_t colour = spec.colours.at(i);
        // Sized to the slots so wide letters (W) keep clear of their neighbours.
        LayoutPtr layout =
            CairoUtil::layout(cr, spec.letters[i], PictureRenderer::kTextFont, slotSpacing(spec) * 0.9, true);
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
        cairo_save(cr);
        // Squash about the letter's foot, so it looks as if it hit the floor.
        cairo_translate(cr, slots[i].x, y + ink.height / 2.0);
        cairo_rotate(cr, angle);
        cairo_scale(cr, sx, sy);
        // Cairo applies the last transform first: the foot's centre moves to the origin, then the
        // letter is squashed, tilted and placed.
        cairo_translate(cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height));
        cairo_move_to(cr, 0, 0);
        pango_cairo_layout_path(cr, layout.get());
        CairoUtil::fillWithOutline(cr, colour, CairoUtil::darker(colour, 0.55), 4.0);
        cairo_restore(cr);
    }
}

Pcm IntroRenderer::soundtrack(const IntroSpec& spec, const Catalog& catalog, const SpeechRenderer& speech) {
    const std::size_t frames = Pcm::frames(frameCount(spec) / static_cast<double>(spec.fps));
    Pcm out;
    if (!spec.tune.empty()) {
        out = Synth::render(catalog.tunes.at(spec.tune),
                            [&](const std::vector<SpokenSegment>& s) { return speech.recording(s); });
    }
    // Fades only a tune that was cut, and before padding; a shorter or absent one is filled with
    // silence.
    if (out.samples.size() > frames) {
        out.samples.resize(frames);
        out.fadeOut(0.3);
    }
    out.samples.resize(frames, 0.0f);
    return out;
}

void IntroRenderer::render(const IntroSpec& spec, const Catalog& catalog, const SpeechRenderer& speech,
                           const std::filesystem::path& mp4) {
    const Pcm sound = soundtrack(spec, catalog, speech);
    MediaWriter::writeMp4(
        mp4, spec.width, spec.height, spec.fps, frameCount(spec),
        [&](int index, std::uint8_t* bgra, int stride) {
            SurfacePtr surface(cairo_image_surface_create_for_data(bgra, CAIRO_FORMAT_ARGB32, spec.width,
                                                                   spec.height, stride));
            ContextPtr cr(cairo_create(surface.get()));
            drawFrame(spec, index / static_cast<double>(spec.fps), cr.get());
            // The surface draws straight into the writer's buffer, so pending drawing must reach
            // it before the callback returns.
            cairo_surface_flush(surface.get());
        },
        sound);
}

}  // namespace assetgen
