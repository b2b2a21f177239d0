/*
 * Paints a display tree onto a cairo context, each node before its children. paint stores the
 * options and advances the paint counter, the clock by which motion is noticed and caches age.
 * paintNode then picks a way for each node: directly, clipped by its mask, through an offscreen
 * group, or from a kept picture of something that only moves. renderGroup draws the offscreen
 * surfaces and changes the options meanwhile, so its callers save and restore them. Groups and
 * movers' pictures are kept per painter, shrunk bitmaps for all painters together; prune and
 * dropGone give them back.
 */
#include "platform/render/TreePainter.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/FilterEffects.hpp"
#include "platform/render/PaintGeometry.hpp"
#include "platform/render/TextEngine.hpp"

namespace platform {

namespace {

// The longest side, in device pixels, of an offscreen surface for a group, a mask or a mover. A
// larger mover is painted directly, while a larger group or masked node is left out.
constexpr int kMaxGroupSide = 4096;

// Kept pictures of movers: how far beyond the target one reaches (so a mover coming in from outside is
// not drawn again at every step), how big one may be, and how many pixels they may hold together.
constexpr double kMoverReach = 64;
constexpr double kMaxMoverPixels = 1024.0 * 768;
// Room for two pictures of the largest size allowed above.
constexpr size_t kMoverBudget = 2 * 1024 * 768;
// A zooming mover's picture is scaled down at most this much, and up at most this much, before it is
// drawn again at the scale of the moment; a picture scaled up by a quarter is soft but never blocky, and
// only while it moves.
constexpr double kLeastZoom = 0.5, kMostZoom = 1.25;

// Counts for all painters together and is never reset.
size_t moverPictures = 0;

// The tolerance is relative for large values and absolute, 1e-9, for values up to 1, so comparing
// with 0 works too.
bool nearly(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

// Replaces the context's transform instead of adding to it, so `m` must lead all the way from the
// node to the device.
void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

void setColour(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

void buildPath(cairo_t* cr, const std::vector<PathSegment>& segments) {
    cairo_new_path(cr);
    // Cairo has no quadratic curves, and turning one into a cubic needs its start point, so the
    // pen is followed through every kind of segment.
    Point pen;
    for (const auto& s : segments) {
        switch (s.op) {
            case PathSegment::Op::Move:
                cairo_move_to(cr, s.p[0].x, s.p[0].y);
                pen = s.p[0];
                break;
            case PathSegment::Op::Line:
                cairo_line_to(cr, s.p[0].x, s.p[0].y);
                pen = s.p[0];
                break;
            case PathSegment::Op::Quad: {
                // The same curve as a cubic: controls two thirds of the way to the quadratic control.
                Point q = s.p[0], e = s.p[1];
                // From (0,0) through control (3,3) to (6,0) the cubic controls become (2,2) and
                // (4,2).
                cairo_curve_to(cr, pen.x + 2.0 / 3 * (q.x - pen.x), pen.y + 2.0 / 3 * (q.y - pen.y),
                               e.x + 2.0 / 3 * (q.x - e.x), e.y + 2.0 / 3 * (q.y - e.y), e.x, e.y);
                pen = e;
                break;
            }
            case PathSegment::Op::Cubic:
                cairo_curve_to(cr, s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y, s.p[2].x, s.p[2].y);
                pen = s.p[2];
                break;
            case PathSegment::Op::Close: {
                cairo_close_path(cr);
                double x, y;
                // Closing moves the current point back to the start of the subpath, and a
                // following curve begins there.
                cairo_get_current_point(cr, &x, &y);
                pen = {x, y};
                break;
            }
        }
    }
}

// Callers rule out Kind::None first, since anything that is neither solid nor linear is built as a
// radial gradient. Cairo fixes a pattern to the transform in force when it becomes the source, so
// the node's matrix must already be set.
void setFill(cairo_t* cr, const FillStyle& f, double alpha) {
    if (f.kind == FillStyle::Kind::Solid) return setColour(cr, f.rgb, f.alpha * alpha);
    PatternPtr p(
        f.kind == FillStyle::Kind::Linear
            ? cairo_pattern_create_linear(f.from.x, f.from.y, f.to.x, f.to.y)
            : cairo_pattern_create_radial(f.centre.x, f.centre.y, 0, f.centre.x, f.centre.y, f.radius));
    for (const auto& s : f.stops)
        cairo_pattern_add_color_stop_rgba(p.get(), s.ratio, ((s.rgb >> 16) & 0xFF) / 255.0,
                                          ((s.rgb >> 8) & 0xFF) / 255.0, (s.rgb & 0xFF) / 255.0,
                                          s.alpha * alpha);
    // Beyond the first and last stops the end colours continue, so a shape larger than its
    // gradient has no unpainted part.
    cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_PAD);
    // The context takes its own reference, so `p` may let go at the end of the function.
    cairo_set_source(cr, p.get());
}

// A picture thinner than this many device pixels is invisible; drawn at a few thousandths of a pixel, the
// drawing library puts the whole context into an error state that blanks the rest of the frame.
constexpr double kSmallestVisiblePicture = 0.1;

// Both edges of the box are measured as they land on the device, so rotation and skew are taken
// into account. One thin side is enough: 100 by 0.05 pixels is too thin. The test is written as a
// negation so that a NaN length also counts as too thin.
bool tooThinToSee(cairo_t* cr, const Rect& box) {
    double wx = box.width, wy = 0, hx = 0, hy = box.height;
    cairo_user_to_device_distance(cr, &wx, &wy);
    cairo_user_to_device_distance(cr, &hx, &hy);
    double w = std::hypot(wx, wy), h = std::hypot(hx, hy);
    return !(w >= kSmallestVisiblePicture && h >= kSmallestVisiblePicture);
}

// A picture shrunk by more than this is filtered over many of its pixels for each one shown: slow enough
// that the shrunk picture is kept and copied while it stands at the same scale and fraction of a pixel.
constexpr double kKeptShrink = 1.33;
constexpr size_t kShrunkBudget = 512 * 1024;  // pixels of shrunk pictures kept, all together

// Holds what decides the pixels of a shrunk copy: the image and its revision, the scale and turn,
// the fraction of a pixel it stands at, and the box. The whole-pixel position is left out, so the
// same picture placed at several whole-pixel distances shares one copy.
struct ShrunkKey {
    const BitmapData* image;
    uint64_t revision;
    double a, b, c, d, fx, fy;
    Rect box;
    bool operator==(const ShrunkKey&) const = default;
};
struct ShrunkKeyHash {
    size_t operator()(const ShrunkKey& k) const {
        uint64_t h =
            PaintGeometry::mix(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(k.image)), k.revision);
        h = PaintGeometry::mix(h, Matrix{k.a, k.b, k.c, k.d, k.fx, k.fy});
        return static_cast<size_t>(
            PaintGeometry::mix(h, Matrix{k.box.x, k.box.y, k.box.width, k.box.height, 0, 0}));
    }
};
struct Shrunk {
    // Tells a living image from a new one at the same address, which the raw pointer in the key
    // cannot.
    std::weak_ptr<const Object> image;
    SurfacePtr surface;
    int ox = 0, oy = 0;  // its place relative to the whole pixel of the picture's origin
    size_t pixels = 0;
    // The value of the use counter when this copy was last shown; larger means more recent.
    uint64_t usedAt = 0;
};
// `pixels` must equal the sum over `kept`, so each removal subtracts its share. `uses` grows by
// one for each copy shown and serves as the clock.
struct ShrunkPictures {
    std::unordered_map<ShrunkKey, Shrunk, ShrunkKeyHash> kept;
    size_t pixels = 0;
    uint64_t uses = 0, usesAtLastPrune = 0;
    // Gives back the pictures not shown since the last prune: a page that is left keeps none.
    void prune() {
        std::erase_if(kept, [this](const auto& kv) {
            // If the last prune was at use 45, a copy last shown at 47 stays and one last shown at
            // 40 goes.
            if (kv.second.usedAt > usesAtLastPrune) return false;
            pixels -= kv.second.pixels;
            return true;
        });
        // Has to come after the erase: set before it, no copy would be newer than the mark and all
        // would be dropped.
        usesAtLastPrune = uses;
    }
    void dropGone() {
        std::erase_if(kept, [this](const auto& kv) {
            if (!kv.second.image.expired()) return false;
            pixels -= kv.second.pixels;
            return true;
        });
    }
    // Drops the copies shown longest ago until `need` more pixels fit. One copy takes at most a
    // quarter of the budget, so there is always room in the end.
    void makeRoom(size_t need) {
        while (pixels + need > kShrunkBudget && !kept.empty()) {
            auto oldest = std::min_element(kept.begin(), kept.end(), [](const auto& x, const auto& y) {
                return x.second.usedAt < y.second.usedAt;
            });
            pixels -= oldest->second.pixels;
            kept.erase(oldest);
        }
    }
};
bool keepShrunk = true;

// One store serves every painter, so a prune or dropGone by one of them affects the copies of all.
ShrunkPictures& shrunkPictures() {
    static ShrunkPictures p;
    return p;
}

void drawImage(cairo_t* cr, const BitmapData& image, const Rect& box, bool smooth, double alpha) {
    SurfacePtr s = surfaceForBitmap(image.data(), image.width(), image.height());
    cairo_save(cr);
    // The padded source set below has no edge of its own; this clip is what ends the picture at
    // its box.
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / image.width(), box.height / image.height());
    cairo_set_source_surface(cr, s.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Without padding, filtering at the border would mix in transparent pixels from outside the
    // image and leave a faint rim.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Draws a much shrunk, opaque-drawn picture from its kept copy; false when it is not such a picture.
bool drawShrunk(cairo_t* cr, const std::shared_ptr<const BitmapData>& image, const Rect& box) {
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    // These are device pixels per image pixel along each axis. An image 300 pixels wide shown 200
    // wide gives about 0.67, a shrink of 1.5.
    double sx = std::hypot(cm.xx, cm.yx) * box.width / image->width();
    double sy = std::hypot(cm.xy, cm.yy) * box.height / image->height();
    // Shrinking past the limit along one axis is enough. Zero and NaN scales are turned away
    // before the divisions.
    if (!(sx > 0 && sy > 0) || (1 / sx < kKeptShrink && 1 / sy < kKeptShrink)) return false;
    // The position is split into whole pixels and a fraction: 12.25 becomes 12 and 0.25. The
    // fraction goes into the key because it changes the filtered result; the whole part is only
    // added back when copying.
    double wholeX = std::floor(cm.x0), wholeY = std::floor(cm.y0);
    ShrunkKey key{image.get(), image->revision(), cm.xx,          cm.yx, cm.xy,
                  cm.yy,       cm.x0 - wholeX,    cm.y0 - wholeY, box};
    ShrunkPictures& all = shrunkPictures();
    auto it = all.kept.find(key);
    // The key matched by address and revision, but the copy belongs to an image that has since
    // been destroyed, so it is thrown away and made again.
    if (it != all.kept.end() && it->second.image.lock() != image) {
        all.pixels -= it->second.pixels;
        all.kept.erase(it);
        it = all.kept.end();
    }
    if (it == all.kept.end()) {
        Matrix m{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0 - wholeX, cm.y0 - wholeY};
        Rect device = m.transformBounds(box);
        // Rounded outward, so partly covered edge pixels have room on the surface.
        int x0 = static_cast<int>(std::floor(device.x)), y0 = static_cast<int>(std::floor(device.y));
        int w = static_cast<int>(std::ceil(device.right())) - x0,
            h = static_cast<int>(std::ceil(device.bottom())) - y0;
        // One copy may take a quarter of the budget, 131072 pixels or about 362 by 362; a larger
        // one is drawn the ordinary way.
        if (w <= 0 || h <= 0 || static_cast<size_t>(w) * h > kShrunkBudget / 4) return false;
        all.makeRoom(static_cast<size_t>(w) * h);
        Shrunk kept{image, makeImageSurface(w, h), x0, y0, static_cast<size_t>(w) * h, 0};
        {
            ContextPtr sc(cairo_create(kept.surface.get()));
            cairo_matrix_t shifted = cm;
            // Moves the rounded corner of the box to pixel (0,0) of the small surface and keeps
            // the fraction, so the copy is filtered just as it would be in place.
            shifted.x0 = m.tx - x0;
            shifted.y0 = m.ty - y0;
            cairo_set_matrix(sc.get(), &shifted);
            drawImage(sc.get(), *image, box, true, 1);
        }
        cairo_surface_flush(kept.surface.get());
        all.pixels += kept.pixels;
        it = all.kept.emplace(key, std::move(kept)).first;
    }
    it->second.usedAt = ++all.uses;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // The transform is the identity and both offsets are whole numbers, so pixels are copied one
    // to one with no second filtering.
    cairo_set_source_surface(cr, it->second.surface.get(), wholeX + it->second.ox, wholeY + it->second.oy);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

void paintImage(cairo_t* cr, const std::shared_ptr<const BitmapData>& image, const Rect& box, bool smooth,
                double alpha) {
    if (box.width <= 0 || box.height <= 0 || tooThinToSee(cr, box)) return;
    // The kept copies are smooth and fully opaque drawings, so images with hard pixels or with
    // transparency do not use them.
    if (smooth && alpha >= 1 && keepShrunk && drawShrunk(cr, image, box)) return;
    drawImage(cr, *image, box, smooth, alpha);
}

// Paints the items in order, later ones on top. In mask mode only the covered area matters, so
// fills and lines are plain black and `alpha` is not applied.
void paintGraphics(cairo_t* cr, const Graphics& g, const Matrix& m, double alpha, bool maskMode) {
    for (const auto& item : g.items()) {
        // Set again for each item, because a non-scaling line leaves the context with the identity
        // transform.
        setMatrix(cr, m);
        if (item.kind == GraphicsItem::Kind::Image) {
            // An image in a mask covers its whole box, transparent pixels included.
            if (maskMode) {
                cairo_rectangle(cr, item.box.x, item.box.y, item.box.width, item.box.height);
                cairo_fill(cr);
            } else if (item.image) {
                paintImage(cr, item.image, item.box, item.smooth, alpha);
            }
            continue;
        }
        if (item.kind == GraphicsItem::Kind::Glyph) {
            // Glyphs may reach a little past their box, so the clip is wider by a quarter of the
            // size: 10 pixels for size 40.
            Rect room = item.box.inflated(item.size / 4);
            cairo_save(cr);
            cairo_rectangle(cr, room.x, room.y, room.width, room.height);
            cairo_clip(cr);
            // Colour glyphs ignore the alpha of the source, so the run is drawn whole into a group
            // and the group is faded. The clip set just before keeps that group small.
            if (alpha < 1 && !maskMode) cairo_push_group(cr);
            if (maskMode || item.fill.kind == FillStyle::Kind::None)
                cairo_set_source_rgb(cr, 0, 0, 0);
            else
                setFill(cr, item.fill, 1);  // the group, if any, applies the object's alpha
            TextEngine::instance().drawGlyph(cr, item.text, item.font, item.size, item.box.x, item.box.y,
                                             item.box.width, item.box.height, maskMode);
            if (alpha < 1 && !maskMode) {
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, alpha);
            }
            cairo_restore(cr);
            continue;
        }
        bool filled = item.fill.kind != FillStyle::Kind::None, stroked = !item.line.none;
        // With neither fill nor line there is nothing to draw, and the same goes for an empty
        // path.
        if ((!filled && !stroked) || item.segments.empty()) continue;
        buildPath(cr, item.segments);
        if (filled) {
            if (maskMode)
                cairo_set_source_rgb(cr, 0, 0, 0);
            else
                setFill(cr, item.fill, alpha);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // The path is kept so that the line can follow the same outline, on top of the fill.
            cairo_fill_preserve(cr);
        }
        if (stroked) {
            if (maskMode)
                cairo_set_source_rgb(cr, 0, 0, 0);
            else
                setColour(cr, item.line.rgb, item.line.alpha * alpha);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            if (item.line.nonScaling || item.line.thickness <= 0) {
                // Measured on the target, whatever the scale: the path is already in device space.
                cairo_identity_matrix(cr);
                // A thickness of 0 or less gives a hairline of one device pixel, and a non-scaling
                // line is never thinner than that.
                cairo_set_line_width(cr, std::max(item.line.thickness, 1.0));
            } else {
                cairo_set_line_width(cr, item.line.thickness);
            }
            cairo_stroke_preserve(cr);
        }
        // The preserving calls leave the path in the context; without this a rectangle added by
        // the next image or glyph item would join the old shape.
        cairo_new_path(cr);
    }
}

}  // namespace

void TreePainter::keepShrunkPictures(bool keep) {
    keepShrunk = keep;
    // Replacing the whole store resets the pixel count along with the copies.
    if (!keep) shrunkPictures() = ShrunkPictures{};
}

size_t TreePainter::moverPicturesDrawn() {
    return moverPictures;
}

void TreePainter::paint(cairo_t* cr, const DisplayObject& node, const Matrix& m, const Options& options) {
    // The options are copied, but `damage` is only a pointer, so the caller's list must live until
    // paint returns.
    _options = options;
    // Advanced before any node is visited: the caches stamp entries with this number, and "the
    // paint before" means one less.
    ++_paints;
    cairo_save(cr);
    // As `top`, the starting node is drawn even if it serves as a mask elsewhere; if it is
    // invisible it is still skipped.
    paintNode(cr, node, m, false, true);
    cairo_restore(cr);
}

bool TreePainter::visibleInDamage(const Rect& r) const {
    // Null bounds mean nothing to draw. Without a damage list everything counts as damaged, as
    // inside offscreen groups.
    if (r.isNull) return false;
    if (!_options.damage) return true;
    return std::any_of(_options.damage->begin(), _options.damage->end(),
                       [&](const Rect& d) { return d.intersects(r); });
}

void TreePainter::paintNode(cairo_t* cr, const DisplayObject& node, const Matrix& m, bool maskMode,
                            bool top) {
    // A mask is skipped where it stands in the tree and drawn only when asked for as a mask. In
    // that case its own visibility is ignored, but invisible children inside it are still left
    // out.
    if (!(maskMode && top) && (!node.visible() || (node.isMask() && !top))) return;
    // The order matters: a node that needs only a clip is taken before the general group, and
    // motion is considered only for nodes that are neither. In mask mode all three are passed
    // over, so groups inside a mask add plain coverage.
    if (!maskMode && PaintGeometry::isClipGroup(node)) return paintClipped(cr, node, m);
    if (!maskMode && PaintGeometry::isGroup(node)) return paintGroup(cr, node, m);
    if (!maskMode && _options.keepMovers && paintMover(cr, node, m)) return;
    // Only the node's own drawing is culled here. Children are visited anyway, since they may
    // reach into the damage when their parent's own drawing does not.
    if (maskMode || visibleInDamage(PaintGeometry::ownBounds(node, m)))
        paintOwn(cr, node, m, maskMode, node.alpha());
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (const auto& child : c->children())
            paintNode(cr, *child, child->matrix().then(m), maskMode, false);
}

// Returns true when the node and everything below it has been dealt with, false when paintNode
// must go on as usual. A picture is first made at the third paint of a steady motion: the first
// paint records the matrix, the second sees it differ and notes the look, and the third finds it
// moved again looking the same.
bool TreePainter::paintMover(cairo_t* cr, const DisplayObject& node, const Matrix& m) {
    // Only drawings worth keeping: containers with something in them, shapes; a bitmap is a copy anyway.
    auto* container = dynamic_cast<const Container*>(&node);
    if (container ? container->numChildren() == 0 && !container->graphicsIfAny()
                  : !dynamic_cast<const Shape*>(&node))
        return false;
    MoverEntry& e = _movers[&node];
    // Moved means seen at the paint just before with another matrix. Seen at paint 7 at x 10 and
    // now at paint 8 at x 13 counts; a gap of one paint does not. A new entry has seenAt 0 and
    // never counts.
    const bool moved = e.seenAt != 0 && e.seenAt + 1 == _paints && !(e.matrix == m);
    e.matrix = m;
    e.seenAt = _paints;
    // An object at rest is drawn directly and gets another chance at a picture the next time it
    // moves.
    if (!moved) {
        e.refused = false;
        return false;
    }
    // The picture is copied without an alpha of its own, so a translucent node is painted the
    // usual way.
    if (node.alpha() < 1 || !PaintGeometry::drawable(m)) return false;
    auto self = node.weak_from_this().lock();
    // Without a shared owner there would be no telling later whether the object at this address is
    // still the same one.
    if (!self) return false;
    if (e.owner.lock() != self) {
        // The same address now holds another object.
        dropPicture(e);
        e.owner = self;
        e.lookAt = 0;
        e.refused = false;
    }
    const uint64_t look = PaintGeometry::contentStamp(node);
    // Steady: it moved at the last paint as well, looking the same.
    const bool steady = e.lookAt + 1 == _paints && e.look == look;
    e.look = look;
    e.lookAt = _paints;
    // The content changed, so the old picture shows the wrong thing even where its place still
    // fits.
    if (e.surface && e.surfaceLook != look) dropPicture(e);
    // The refusal lasts until the object rests or its address is taken by another one.
    if (e.refused) return false;

    const Rect bounds = PaintGeometry::paintedBounds(node, m, _options.stageToDevice);
    // What can be seen of the object on the target; the picture must cover this, not the whole
    // object.
    const Rect showing = _options.limit.isNull ? bounds : bounds.intersected(_options.limit);
    if (showing.isNull) return false;
    // `place` maps picture pixels to device pixels. It is empty when there is no picture or the
    // one there is does not fit the present matrix.
    std::optional<Matrix> place = e.surface ? placeOfPicture(e, m, showing) : std::nullopt;
    if (!place) {
        if (!steady || !PaintGeometry::movesAsOne(node)) return false;
        // Drawn again one paint after the last: this motion outruns its pictures, so it is drawn as usual.
        if (e.surface && e.drawnAt + 1 == _paints) {
            e.refused = true;
            dropPicture(e);
            return false;
        }
        // Keeps a margin beyond the target. For an object spanning -200 to 100 on a target that
        // starts at 0, the picture begins at -64.
        Rect area = _options.limit.isNull ? bounds : bounds.intersected(_options.limit.inflated(kMoverReach));
        int x = static_cast<int>(std::floor(area.x)), y = static_cast<int>(std::floor(area.y));
        int w = static_cast<int>(std::ceil(area.right())) - x,
            h = static_cast<int>(std::ceil(area.bottom())) - y;
        double pixels = static_cast<double>(w) * h;
        // The old picture is released before the budget check, so its pixels do not count against
        // the new one. If the new one is too large, the node is simply painted directly.
        dropPicture(e);
        if (w <= 0 || h <= 0 || w > kMaxGroupSide || h > kMaxGroupSide || pixels > kMaxMoverPixels ||
            _moverPixels + static_cast<size_t>(pixels) > kMoverBudget)
            return false;
        Options saved = _options;
        // Nodes inside are painted straight into this picture and get no pictures of their own.
        // renderGroup changes more options, so all of them are put back afterwards.
        _options.keepMovers = false;
        e.surface = renderGroup(node, m, x, y, w, h);
        _options = saved;
        e.surfaceLook = look;
        e.surfaceMatrix = m;
        e.x = x, e.y = y, e.w = w, e.h = h;
        e.drawnAt = _paints;
        _moverPixels += static_cast<size_t>(pixels);
        ++moverPictures;
        place = Matrix::translation(x, y);
    }
    // Counted as used even if it lies outside the damage, so a picture still on show does not age
    // away.
    e.usedAt = _paints;
    // Nothing needs repainting here, yet true is returned: false would send the node through the
    // ordinary path.
    if (!visibleInDamage(showing)) return true;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, e.surface.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    const Matrix& p = *place;
    if (nearly(p.a, 1) && nearly(p.d, 1) && p.b == 0 && p.c == 0) {
        cairo_matrix_t shift;
        // A pattern matrix leads from the device to the picture, the reverse of `place`, hence the
        // minus signs.
        cairo_matrix_init_translate(&shift, -p.tx, -p.ty);
        cairo_pattern_set_matrix(pattern, &shift);
    } else {
        Matrix toPicture = p.inverted();
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, toPicture.a, toPicture.b, toPicture.c, toPicture.d, toPicture.tx,
                          toPicture.ty);
        cairo_pattern_set_matrix(pattern, &cm);
        // Used only while the picture is being scaled; a plain shift goes by whole pixels and
        // needs no filter.
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    }
    // On whole pixels, so the clip is a plain region; the picture is clear beyond what it shows.
    const double l = std::floor(showing.x), t = std::floor(showing.y);
    cairo_rectangle(cr, l, t, std::ceil(showing.right()) - l, std::ceil(showing.bottom()) - t);
    cairo_clip(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    // Handed out through takeCopied, so the caller can repaint this area next time, when the
    // object may have come to rest.
    _copied.push_back(showing);
    return true;
}

std::optional<Matrix> TreePainter::placeOfPicture(const MoverEntry& e, const Matrix& m,
                                                  const Rect& showing) const {
    // A flattened matrix cannot be undone, so there is no way to tell how the picture would have
    // to move.
    if (!e.surfaceMatrix.invertible()) return std::nullopt;
    // From the device as the picture was drawn to the device now.
    const Matrix r = e.surfaceMatrix.inverted().then(m);
    Matrix place;
    // The shift is rounded: a picture made with x at 10.3 and now wanted at 15.9 moves by 5.6, so
    // it is copied 6 pixels further on.
    if (nearly(r.a, 1) && nearly(r.d, 1) && std::abs(r.b) <= 1e-9 && std::abs(r.c) <= 1e-9) {
        // Moved only: at the nearest whole pixel, so the picture is copied, never resampled.
        place = Matrix::translation(e.x + std::round(r.tx), e.y + std::round(r.ty));
    } else {
        // Zoomed: scaled the same both ways and not turned, within the tolerance.
        if (std::abs(r.b) > 1e-9 || std::abs(r.c) > 1e-9 || !nearly(r.a, r.d)) return std::nullopt;
        // A picture drawn at scale 1 serves from 0.5 up to 1.25; at 1.3 it is turned down and the
        // caller draws a new one or paints directly.
        if (r.a < kLeastZoom || r.a > kMostZoom) return std::nullopt;
        // The picture's pixels go first to where they were drawn, then by `r` to where they belong
        // now.
        place = Matrix::translation(e.x, e.y).then(r);
    }
    // It must cover all that shows of the object now.
    Rect covered = place.transformBounds(Rect::of(0, 0, e.w, e.h));
    Rect need = showing.intersected(_options.limit.isNull ? showing : _options.limit);
    // Half a pixel of slack allows for the rounding of the shift above. A larger gap would show as
    // a missing strip at the edge, so the picture is rejected.
    if (need.x < covered.x - 0.5 || need.y < covered.y - 0.5 || need.right() > covered.right() + 0.5 ||
        need.bottom() > covered.bottom() + 0.5)
        return std::nullopt;
    return place;
}

// Must run while e.w and e.h still describe the surface, since the count is reduced by them. The
// entry itself stays, so its motion is still followed.
void TreePainter::dropPicture(MoverEntry& e) {
    if (!e.surface) return;
    _moverPixels -= std::min(_moverPixels, static_cast<size_t>(e.w) * static_cast<size_t>(e.h));
    e.surface.reset();
}

// Paints the node without its children; callers visit those themselves. `alpha` is passed in
// because inside a group it is 1, the node's own alpha being applied when the group is composited.
void TreePainter::paintOwn(cairo_t* cr, const DisplayObject& node, const Matrix& m, bool maskMode,
                           double alpha) {
    if (!PaintGeometry::drawable(m)) return;
    // Placed before the test for zero, so a fully transparent mask still covers its shape.
    if (maskMode) alpha = 1;
    if (alpha <= 0) return;
    cairo_save(cr);
    if (maskMode) cairo_set_source_rgb(cr, 0, 0, 0);
    if (const Graphics* g = PaintGeometry::graphicsOf(node)) {
        paintGraphics(cr, *g, m, alpha, maskMode);
    } else if (auto* t = dynamic_cast<const TextField*>(&node)) {
        setMatrix(cr, m);
        // Background, border and text overlap, so they are drawn opaque into a group and faded
        // together; faded one by one, the background would show through the text.
        if (alpha < 1) cairo_push_group(cr);
        TextEngine::instance().drawField(cr, *t, maskMode);
        if (alpha < 1) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
    } else if (auto* b = dynamic_cast<const Bitmap*>(&node)) {
        if (const auto& data = b->bitmapData()) {
            setMatrix(cr, m);
            Rect box = Rect::of(0, 0, data->width(), data->height());
            // As with images in graphics, a bitmap used as a mask counts as its full rectangle.
            if (maskMode) {
                cairo_rectangle(cr, 0, 0, box.width, box.height);
                cairo_fill(cr);
            } else {
                paintImage(cr, data, box, b->smoothing(), alpha);
            }
        }
    }
    cairo_restore(cr);
}

// Shows the node through its mask without keeping anything between paints. The mask's bounds, cut
// to the target, limit the work, so if they miss the damage the whole subtree is skipped.
void TreePainter::paintClipped(cairo_t* cr, const DisplayObject& node, const Matrix& m) {
    const DisplayObject& mask = *node.mask();
    Rect bounds = PaintGeometry::maskBounds(mask, _options.stageToDevice);
    if (!_options.limit.isNull) bounds = bounds.intersected(_options.limit);
    if (!visibleInDamage(bounds)) return;
    double l = std::floor(bounds.x), t = std::floor(bounds.y);
    double r = std::ceil(bounds.right()), b = std::ceil(bounds.bottom());
    // The negated comparison also catches empty and NaN bounds.
    if (!(r > l && b > t) || r - l > kMaxGroupSide || b - t > kMaxGroupSide) return;

    cairo_save(cr);
    // Whole pixels, so the intermediate surfaces are no bigger than the redrawn part of the mask.
    cairo_identity_matrix(cr);
    if (auto plain = PaintGeometry::pixelRectMask(mask, _options.stageToDevice)) {
        // A rectangle on whole pixels covers fully or not at all: a clip, with nothing offscreen.
        cairo_rectangle(cr, plain->x, plain->y, plain->width, plain->height);
        cairo_clip(cr);
        // The node's own drawing and its children are painted separately, because paintNode on the
        // node itself would come straight back here.
        if (visibleInDamage(PaintGeometry::ownBounds(node, m))) paintOwn(cr, node, m, false, node.alpha());
        if (auto* c = dynamic_cast<const Container*>(&node))
            for (const auto& child : c->children())
                paintNode(cr, *child, child->matrix().then(m), false, false);
        cairo_restore(cr);
        return;
    }
    cairo_rectangle(cr, l, t, r - l, b - t);
    cairo_clip(cr);
    // Pushed after the clip, so the group's surface covers only the clipped area.
    cairo_push_group(cr);
    if (visibleInDamage(PaintGeometry::ownBounds(node, m))) paintOwn(cr, node, m, false, node.alpha());
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (const auto& child : c->children()) paintNode(cr, *child, child->matrix().then(m), false, false);
    PatternPtr content(cairo_pop_group(cr));
    // Only coverage is needed from the mask, so the group holds alpha without colour.
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    paintNode(cr, mask, PaintGeometry::maskMatrix(mask, _options.stageToDevice), true, true);
    PatternPtr coverage(cairo_pop_group(cr));
    cairo_identity_matrix(cr);
    cairo_set_source(cr, content.get());
    // Content is multiplied by coverage pixel by pixel: where an edge of the mask covers half a
    // pixel, half of the content shows.
    cairo_mask(cr, coverage.get());
    cairo_restore(cr);
}

// Draws the node and its children to a surface of their own and composites that as one picture.
// The surface is kept under a key of everything that shaped it, so an unchanged group costs one
// copy.
void TreePainter::paintGroup(cairo_t* cr, const DisplayObject& node, const Matrix& placed) {
    const Matrix m = PaintGeometry::groupMatrix(node, placed);
    Rect bounds = PaintGeometry::paintedBounds(node, m, _options.stageToDevice);
    // Bounded by the target (plus what a filter can pull in from just outside it).
    Rect limit = _options.limit.isNull
                     ? Rect::of(-kMaxGroupSide, -kMaxGroupSide, 2 * kMaxGroupSide, 2 * kMaxGroupSide)
                     : _options.limit;
    // The margin lets filters reach content just outside the target, whose blur or shadow may fall
    // inside it.
    bounds = bounds.intersected(limit.inflated(PaintGeometry::filterMargin(node)));
    if (!visibleInDamage(bounds) || node.alpha() <= 0) return;
    int x = static_cast<int>(std::floor(bounds.x)), y = static_cast<int>(std::floor(bounds.y));
    int w = static_cast<int>(std::ceil(bounds.right())) - x,
        h = static_cast<int>(std::ceil(bounds.bottom())) - y;
    if (w <= 0 || h <= 0 || w > kMaxGroupSide || h > kMaxGroupSide) return;

    // The finished surface depends on the picture relative to whole device pixels, so a group that moved
    // by whole pixels is only blitted at its new place.
    double wholeX = std::floor(m.tx), wholeY = std::floor(m.ty);
    // With m.tx at 100.25, moving by 3 gives 103.25: the remainder stays 0.25 and so does x -
    // wholeX. The key is then the same and the old surface is reused, unless the target cuts the
    // bounds differently.
    Matrix relative = m.then(Matrix::translation(-wholeX, -wholeY));
    auto pixelOffset = [](double v) {
        // Converting an out-of-range double to an integer is undefined, hence the clamp. Negative
        // offsets wrap to large unsigned numbers, which does no harm in a key.
        return static_cast<uint64_t>(static_cast<int64_t>(std::clamp(v, -1e15, 1e15)));
    };
    // The object's own moves are in `relative` and the pixel offsets; its stamp leaves them out.
    uint64_t key = PaintGeometry::mix(PaintGeometry::groupStamp(node), relative);
    key = PaintGeometry::mix(
        PaintGeometry::mix(PaintGeometry::mix(key, pixelOffset(x - wholeX)), pixelOffset(y - wholeY)),
        static_cast<uint64_t>(w) << 32 | static_cast<uint64_t>(h));
    // The mask is drawn into the surface, so a change in its look or in its place relative to the
    // group must change the key.
    if (const auto& mask = node.mask())
        key = PaintGeometry::mix(PaintGeometry::mix(key, PaintGeometry::subtreeStamp(*mask)),
                                 PaintGeometry::maskMatrix(*mask, _options.stageToDevice)
                                     .then(Matrix::translation(-wholeX, -wholeY)));

    std::shared_ptr<cairo_surface_t> surface;
    auto self = node.weak_from_this().lock();
    auto it = _groups.find(&node);
    // A destroyed owner locks to null, which would equal the null `self` of a node no shared_ptr
    // holds; the expired test keeps those two from matching.
    if (it != _groups.end() && !it->second.owner.expired() && it->second.owner.lock() == self &&
        it->second.key == key) {
        surface = it->second.surface;
        it->second.lastUsed = _paints;
    } else {
        Options saved = _options;
        surface = renderGroup(node, m, x, y, w, h);
        _options = saved;
        // The entry is looked up anew instead of through `it`, since groups drawn inside may have
        // added entries meanwhile. A node without a shared owner is not kept.
        if (_options.keepGroups && self) _groups[&node] = GroupEntry{self, key, surface, _paints};
    }

    cairo_save(cr);
    cairo_identity_matrix(cr);
    if (node.blendMode() == BlendMode::Multiply) cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_surface(cr, surface.get(), x, y);
    // The surface was drawn with the node's alpha left at 1, so overlapping parts fade as one.
    cairo_paint_with_alpha(cr, node.alpha());
    cairo_restore(cr);
}

// Returns a surface of `w` by `h` pixels whose corner lies at device (x, y). The order is fixed:
// content, colour transform, filters, then mask, so the mask also cuts off what the filters
// spread. On return _options still describes this surface, and the caller must restore it.
std::shared_ptr<cairo_surface_t> TreePainter::renderGroup(const DisplayObject& node, const Matrix& m, int x,
                                                          int y, int w, int h) {
    auto surface = shareSurface(makeImageSurface(w, h));
    Matrix toSurface = Matrix::translation(-x, -y);
    Matrix shifted = m.then(toSurface);
    // Copied before the option is overwritten; the mask below adds the shift to the surface itself
    // and would otherwise get it twice.
    Matrix stageToDevice = _options.stageToDevice;
    {
        ContextPtr cr(cairo_create(surface.get()));
        // Groups inside are drawn onto this surface: its pixels are their device, masks included.
        _options.damage = nullptr;  // the group is kept whole, whatever part of it is on show now
        _options.stageToDevice = stageToDevice.then(toSurface);
        // The surface becomes the target for everything inside, so nested groups are bounded by it
        // and not by the stage.
        _options.limit = Rect::of(0, 0, w, h);
        paintOwn(cr.get(), node, shifted, false, 1);
        // Inside the group the object's own alpha is left for the composite.
        if (auto* c = dynamic_cast<const Container*>(&node))
            for (const auto& child : c->children())
                paintNode(cr.get(), *child, child->matrix().then(shifted), false, false);
    }
    if (!node.colorTransform().isIdentity())
        FilterEffects::applyColorTransform(surface.get(), node.colorTransform());
    // Each filter works on the result of the one before, so their order matters.
    for (const auto& f : node.filters()) FilterEffects::apply(surface.get(), *f);
    if (const auto& mask = node.mask()) {
        auto coverage = shareSurface(makeImageSurface(w, h));
        {
            ContextPtr mc(cairo_create(coverage.get()));
            Matrix mm = PaintGeometry::maskMatrix(*mask, stageToDevice).then(toSurface);
            paintNode(mc.get(), *mask, mm, true, true);
        }
        ContextPtr cr(cairo_create(surface.get()));
        // Keeps what is already there in proportion to the mask's alpha and clears it where the
        // mask has none.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(cr.get(), coverage.get(), 0, 0);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(surface.get());
    return surface;
}

// Ages the caches by paints: a group last used at paint 100 goes once the counter passes 220. The
// shrunk copies follow their own rule, use since the previous prune.
void TreePainter::prune() {
    shrunkPictures().prune();
    std::erase_if(_groups, [this](const auto& kv) {
        return kv.second.owner.expired() || kv.second.lastUsed + 120 < _paints;
    });
    for (auto it = _movers.begin(); it != _movers.end();) {
        MoverEntry& e = it->second;
        // An entry goes when its node was seen neither at this paint nor at the one before and it
        // has no picture worth keeping. A node still being seen keeps its entry, or its motion
        // could not be followed.
        bool gone = e.seenAt + 1 < _paints && (!e.surface || e.usedAt + 120 < _paints || e.owner.expired());
        // Applies also to nodes still on show: one that has rested for 120 paints gives up its
        // picture but keeps its entry.
        if (e.surface && (e.usedAt + 120 < _paints || e.owner.expired())) dropPicture(e);
        if (gone) {
            dropPicture(e);
            it = _movers.erase(it);
        } else {
            ++it;
        }
    }
}

// Frees what belonged to destroyed objects without looking at age, so it works while nothing is
// painted and the counter stands still. Entries without a picture go as well if their node missed
// the last two paints; they hold only a record of motion.
void TreePainter::dropGone() {
    shrunkPictures().dropGone();
    std::erase_if(_groups, [](const auto& kv) { return kv.second.owner.expired(); });
    for (auto it = _movers.begin(); it != _movers.end();) {
        MoverEntry& e = it->second;
        if (e.surface && e.owner.expired()) dropPicture(e);
        if (!e.surface && e.seenAt + 1 < _paints)
            it = _movers.erase(it);
        else
            ++it;
    }
}

}  // namespace platform
