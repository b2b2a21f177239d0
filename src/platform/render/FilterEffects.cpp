/*
 * Applies shadow, glow, bevel and colour matrix filters in place to the pixels of a cairo image
 * surface. Shadow and glow blur the alpha plane, shift and scale it into a coverage plane, and
 * composite colours that with the object. Bevel takes the difference of two shifted samples of the
 * blurred plane, which gives a highlight and a shadow layer. Colour transforms are rewritten as
 * matrices. margin tells how far a filter can draw outside the object, and its limits must match
 * those used by blur and offset.
 */
#include "platform/render/FilterEffects.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// Filter parameters are plain public numbers: keep a wild one from reaching integer arithmetic.
double tame(double v, double limit) {
    // NaN would pass through std::clamp unchanged, so it becomes 0, as do infinities.
    return std::isfinite(v) ? std::clamp(v, -limit, limit) : 0;
}
int offset(double v) {
    // Rounds to the nearest whole pixel, with halves away from zero: 2.5 gives 3.
    return static_cast<int>(std::lround(tame(v, 1024)));
}

// A view of an image surface's pixels as premultiplied 0xAARRGGBB words.
struct Pixels {
    explicit Pixels(cairo_surface_t* s) : surface(s) {
        // Pending cairo drawing must reach memory before the pixels are read directly.
        cairo_surface_flush(s);
        width = cairo_image_surface_get_width(s);
        height = cairo_image_surface_get_height(s);
        // cairo gives the stride in bytes; at() steps in 32-bit words, and a row may be longer
        // than the width.
        stride = cairo_image_surface_get_stride(s) / 4;
        data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    }
    // Tells cairo that the pixels changed behind its back, so the surface must still be alive when
    // the view ends.
    ~Pixels() { cairo_surface_mark_dirty(surface); }
    uint32_t& at(int x, int y) {
        return data[static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x)];
    }
    cairo_surface_t* surface;
    int width, height, stride;
    uint32_t* data;
};

using Plane = std::vector<float>;  // one value per pixel, 0..1

// The plane is packed at width values per row, without the surface's stride. The inverted form is
// what inner effects blur: it is 1 outside the shape and falls to 0 within it.
Plane alphaPlane(Pixels& px, bool inverted) {
    Plane p(static_cast<size_t>(px.width) * static_cast<size_t>(px.height));
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            float a = static_cast<float>(px.at(x, y) >> 24) / 255.0f;
            p[static_cast<size_t>(y) * static_cast<size_t>(px.width) + static_cast<size_t>(x)] =
                inverted ? 1 - a : a;
        }
    return p;
}

// One running-sum box pass along rows (horizontal) or columns; outside the plane counts as `edge`.
void boxPass(Plane& p, int w, int h, int radius, bool horizontal, float edge) {
    // A radius of 0 would average each value with itself, so the pass is skipped.
    if (radius <= 0) return;
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    std::vector<float> line(static_cast<size_t>(n));
    float window = static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        // Maps step i along the current line to the plane, so one loop serves both rows and
        // columns.
        auto idx = [&](int i) {
            return horizontal ? static_cast<size_t>(l) * static_cast<size_t>(w) + static_cast<size_t>(i)
                              : static_cast<size_t>(i) * static_cast<size_t>(w) + static_cast<size_t>(l);
        };
        auto get = [&](int i) { return (i < 0 || i >= n) ? edge : p[idx(i)]; };
        float sum = 0;
        // Starts with the window centred on the first value, so part of it lies outside and counts
        // as edge.
        for (int i = -radius; i <= radius; ++i) sum += get(i);
        for (int i = 0; i < n; ++i) {
            // The average goes to a separate line because get still needs the unblurred values
            // behind i. With edge 0 and radius 1, the row 0 0 1 0 0 becomes 0 1/3 1/3 1/3 0.
            line[static_cast<size_t>(i)] = sum / window;
            // Slides the window by one: the value entering on the right is added and the one
            // leaving on the left taken off, so the cost does not grow with the radius.
            sum += get(i + radius + 1) - get(i - radius);
        }
        for (int i = 0; i < n; ++i) p[idx(i)] = line[static_cast<size_t>(i)];
    }
}

void blur(Plane& p, int w, int h, double blurX, double blurY, int quality, float edge) {
    // Each pass blurs the last result again, which brings the box shape closer to a smooth bell
    // curve.
    int passes = std::clamp(quality, 1, 3);
    // The blur amount is a full width, so half of it is the radius: 4 gives radius 2 and a window
    // of 5 pixels, 5 gives radius 3 and a window of 7.
    int rx = offset(std::clamp(tame(blurX, 255), 0.0, 255.0) / 2);
    int ry = offset(std::clamp(tame(blurY, 255), 0.0, 255.0) / 2);
    for (int i = 0; i < passes; ++i) {
        boxPass(p, w, h, rx, true, edge);
        boxPass(p, w, h, ry, false, edge);
    }
}

float sample(const Plane& p, int w, int h, int x, int y, float edge) {
    // Shifted lookups may fall outside the plane and then read the same edge value the blur
    // assumed.
    if (x < 0 || y < 0 || x >= w || y >= h) return edge;
    return p[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
}

struct Colour {
    float r, g, b;
};
// The top byte is ignored; opacity comes from the filter's alpha instead.
Colour colourOf(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}

// Expects channels already multiplied by alpha. Each is clamped to 0..1 and rounded, so 0.5 is
// stored as 128.
uint32_t pack(float a, float r, float g, float b) {
    auto q = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    uint32_t qa = q(a);
    auto qc = [&](float v) { return std::min(qa, q(v)); };  // premultiplied channels never exceed alpha
    return (qa << 24) | (qc(r) << 16) | (qc(g) << 8) | qc(b);
}

struct Channels {
    float a, r, g, b;
};
// The channels stay multiplied by alpha, as they are stored.
Channels unpack(uint32_t c) {
    return {static_cast<float>(c >> 24) / 255.0f, static_cast<float>((c >> 16) & 0xFF) / 255.0f,
            static_cast<float>((c >> 8) & 0xFF) / 255.0f, static_cast<float>(c & 0xFF) / 255.0f};
}

// A coloured layer of coverage `g` (0..1) put with the object: outer layers go under it, inner ones on it
// within its shape; knockout leaves the layer alone (inner: within the shape).
void composite(Pixels& px, const Plane& coverage, Colour colour, bool inner, bool knockout, bool hideObject) {
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            uint32_t& out = px.at(x, y);
            Channels o = unpack(out);
            // Only the copy to be drawn is emptied; src still reads the real pixel, so the shape
            // can go on limiting the layer.
            if (hideObject) o = {0, 0, 0, 0};
            float g =
                coverage[static_cast<size_t>(y) * static_cast<size_t>(px.width) + static_cast<size_t>(x)];
            Channels src = unpack(out);
            if (inner) {
                // Coverage is scaled by the object's alpha, so nothing lands outside the shape.
                // Without knockout the alpha stays the same: at alpha 0.5 and g 0.4 it is 0.5 *
                // 0.6 + 0.2 = 0.5.
                float k = g * src.a;
                if (knockout)
                    out = pack(k, colour.r * k, colour.g * k, colour.b * k);
                else
                    out = pack(o.a * (1 - g) + k, o.r * (1 - g) + colour.r * k, o.g * (1 - g) + colour.g * k,
                               o.b * (1 - g) + colour.b * k);
            } else {
                // k is the part outside the shape, used by knockout. The other branch fills what
                // the object leaves uncovered, 1 - o.a; with hideObject that is 1, so the layer
                // shows in full even where the object was.
                float k = g * (1 - src.a);
                if (knockout)
                    out = pack(k, colour.r * k, colour.g * k, colour.b * k);
                else
                    out = pack(o.a + g * (1 - o.a), o.r + colour.r * g * (1 - o.a),
                               o.g + colour.g * g * (1 - o.a), o.b + colour.b * g * (1 - o.a));
            }
        }
}

// Shadow and glow: the blurred shape (or its inverse, for inner), shifted, as a coloured layer.
void shadow(Pixels& px, uint32_t rgb, double alpha, double blurX, double blurY, double strength, int quality,
            double dx, double dy, bool inner, bool knockout, bool hideObject) {
    int w = px.width, h = px.height;
    Plane a = alphaPlane(px, inner);
    // Outside the surface there is no object, which is 0 in the plain plane and 1 in the inverted
    // one. With 0, an inner shadow would fade where the shape touches the surface's border.
    float edge = inner ? 1.0f : 0.0f;
    blur(a, w, h, blurX, blurY, quality, edge);
    int ix = offset(dx), iy = offset(dy);
    Plane g(a.size());
    float s = static_cast<float>(std::clamp(tame(strength, 255), 0.0, 255.0));
    float al = static_cast<float>(std::clamp(tame(alpha, 1), 0.0, 1.0));
    // Strength is applied before the cap at 1 and alpha after it: coverage 0.4 with strength 3 and
    // alpha 0.5 gives 1 * 0.5 = 0.5. Reading at x - ix moves the layer right for a positive ix.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            g[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                std::min(1.0f, sample(a, w, h, x - ix, y - iy, edge) * s) * al;
    composite(px, g, colourOf(rgb), inner, knockout, hideObject);
}

void bevel(Pixels& px, const BevelFilter& f) {
    int w = px.width, h = px.height;
    Plane a = alphaPlane(px, false);
    blur(a, w, h, f.blurX, f.blurY, f.quality, 0);
    double rad = f.angle * std::numbers::pi / 180;
    // With angle 0 and distance 4, dx is 4. At the left edge of a shape the sample ahead lies
    // inside and the one behind outside, so v is positive and gives highlight; at the right edge
    // it is negative and gives shadow. In flat areas the two cancel.
    int dx = offset(std::cos(rad) * f.distance), dy = offset(std::sin(rad) * f.distance);
    Plane hi(a.size()), sh(a.size());
    float s = static_cast<float>(std::clamp(tame(f.strength, 255), 0.0, 255.0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Facing the light, the shape rises towards the shadow side; facing away it falls.
            float v = sample(a, w, h, x + dx, y + dy, 0) - sample(a, w, h, x - dx, y - dy, 0);
            size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            // Highlight and shadow use opposite signs of v, so at most one of them is above 0 at a
            // pixel.
            hi[i] = std::clamp(v * s, 0.0f, 1.0f) *
                    static_cast<float>(std::clamp(tame(f.highlightAlpha, 1), 0.0, 1.0));
            sh[i] = std::clamp(-v * s, 0.0f, 1.0f) *
                    static_cast<float>(std::clamp(tame(f.shadowAlpha, 1), 0.0, 1.0));
        }
    if (f.knockout) {
        // Only the bevel itself: build it on an empty picture that keeps the object's coverage.
        Plane cover = alphaPlane(px, false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                // Uses the sharp alpha, not the blurred plane, to keep the bevel inside or outside
                // the shape.
                float m = f.inner ? cover[i] : 1 - cover[i];
                Colour c1 = colourOf(f.highlightColor), c2 = colourOf(f.shadowColor);
                float k1 = hi[i] * m, k2 = sh[i] * m, ka = std::min(1.0f, k1 + k2);
                px.at(x, y) = pack(ka, c1.r * k1 + c2.r * k2, c1.g * k1 + c2.g * k2, c1.b * k1 + c2.b * k2);
            }
        return;
    }
    // As no pixel has both layers, the second call does not draw over what the first one coloured.
    composite(px, sh, colourOf(f.shadowColor), f.inner, false, false);
    composite(px, hi, colourOf(f.highlightColor), f.inner, false, false);
}

}  // namespace

double FilterEffects::margin(const Filter& filter) {
    auto far = [](double distance) { return std::ceil(std::abs(tame(distance, 1024))); };
    // The extra 1 before rounding up covers the rounding of the radius in blur, and each pass
    // spreads the result by one more radius. Blur 5 at quality 3 gives ceil(3.5) * 3 = 12, where
    // the blur itself reaches 9.
    auto reach = [](double bx, double by, int quality) {
        return std::ceil(
                   std::max(std::clamp(tame(bx, 255), 0.0, 255.0), std::clamp(tame(by, 255), 0.0, 255.0)) /
                       2 +
                   1) *
               std::clamp(quality, 1, 3);
    };
    // An inner effect stays within the shape and needs no margin. The full distance is used
    // whatever the angle, as neither shift can exceed it: blur 4, quality 1 and distance 4 give 3
    // + 4 + 1 = 8.
    if (auto* d = dynamic_cast<const DropShadowFilter*>(&filter))
        return d->inner ? 0 : reach(d->blurX, d->blurY, d->quality) + far(d->distance) + 1;
    if (auto* g = dynamic_cast<const GlowFilter*>(&filter))
        return g->inner ? 0 : reach(g->blurX, g->blurY, g->quality) + 1;
    if (auto* b = dynamic_cast<const BevelFilter*>(&filter))
        return b->inner ? 0 : reach(b->blurX, b->blurY, b->quality) + far(b->distance) + 1;
    return 0;
}

namespace {
// Counts calls to apply in the whole process; direct calls to applyColorMatrix or
// applyColorTransform are not included.
size_t filtersApplied = 0;
}  // namespace

size_t FilterEffects::applied() {
    return filtersApplied;
}

// The filter's dynamic type picks the effect; a type not listed leaves the pixels as they were.
// The surface must already have room for margin, since drawing past its border is cut off.
void FilterEffects::apply(cairo_surface_t* surface, const Filter& filter) {
    ++filtersApplied;
    Pixels px(surface);
    if (auto* d = dynamic_cast<const DropShadowFilter*>(&filter)) {
        // The angle is in degrees and y grows downwards, so 45 degrees with distance 4 gives about
        // 2.83 each way, which rounds to 3 right and 3 down.
        double rad = d->angle * std::numbers::pi / 180;
        shadow(px, d->color, d->alpha, d->blurX, d->blurY, d->strength, d->quality,
               std::cos(rad) * d->distance, std::sin(rad) * d->distance, d->inner, d->knockout,
               d->hideObject && !d->inner);
    } else if (auto* g = dynamic_cast<const GlowFilter*>(&filter)) {
        // A glow is a shadow without a shift.
        shadow(px, g->color, g->alpha, g->blurX, g->blurY, g->strength, g->quality, 0, 0, g->inner,
               g->knockout, false);
    } else if (auto* b = dynamic_cast<const BevelFilter*>(&filter)) {
        bevel(px, *b);
    } else if (auto* m = dynamic_cast<const ColorMatrixFilter*>(&filter)) {
        applyColorMatrix(surface, m->matrix);
    }
}

void FilterEffects::applyColorMatrix(cairo_surface_t* surface, const std::array<double, 20>& m) {
    Pixels px(surface);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            uint32_t& c = px.at(x, y);
            // With all channels 0 the new alpha is just the offset m[19], so at 0 or below the
            // pixel stays empty and the work can be skipped.
            if (c == 0 && m[19] <= 0) continue;
            Channels p = unpack(c);
            // The matrix works on plain colour, so alpha is divided out first: alpha 0.5 with
            // stored red 0.25 is red 0.5. An alpha of 0 has no colour to recover and would divide
            // by zero.
            double a = p.a, r = a > 0 ? p.r / a : 0, g = a > 0 ? p.g / a : 0, b = a > 0 ? p.b / a : 0;
            auto row = [&](int i) {
                // The fifth column is an offset on the 0..255 scale, so 51 adds 0.2.
                double v = m[i * 5] * r + m[i * 5 + 1] * g + m[i * 5 + 2] * b + m[i * 5 + 3] * a +
                           m[i * 5 + 4] / 255.0;
                // A NaN would survive the clamp below and reach the rounding in pack.
                return std::isfinite(v) ? v : 0.0;
            };
            // The new alpha comes first because the colours must be multiplied by it again before
            // packing.
            float na = static_cast<float>(std::clamp(row(3), 0.0, 1.0));
            c = pack(na, static_cast<float>(std::clamp(row(0), 0.0, 1.0)) * na,
                     static_cast<float>(std::clamp(row(1), 0.0, 1.0)) * na,
                     static_cast<float>(std::clamp(row(2), 0.0, 1.0)) * na);
        }
}

void FilterEffects::applyColorTransform(cairo_surface_t* surface, const ColorTransform& t) {
    // Four rows of five, for red, green, blue and alpha: the multiplier sits on the diagonal and
    // the offset in the last column. With multiplier 0.5 and offset 51, red 0.8 becomes 0.4 + 0.2
    // = 0.6.
    std::array<double, 20> m{t.redMultiplier,
                             0,
                             0,
                             0,
                             t.redOffset,
                             0,
                             t.greenMultiplier,
                             0,
                             0,
                             t.greenOffset,
                             0,
                             0,
                             t.blueMultiplier,
                             0,
                             t.blueOffset,
                             0,
                             0,
                             0,
                             t.alphaMultiplier,
                             t.alphaOffset};
    applyColorMatrix(surface, m);
}

}  // namespace platform
