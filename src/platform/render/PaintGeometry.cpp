/*
 * Works out, for nodes of the display tree, the device rectangles they touch and 64-bit
 * fingerprints of how they look. It keeps no state: a call walks down from the node it is given,
 * and a child's matrix is its own followed by its parent's. Bounds start from ownBounds, which
 * paintedBounds joins over the children before adding filter spread and cutting by the mask. The
 * stamps are chains of mix; they differ in what they take from the top node, while any children go
 * in through subtreeStamp.
 */
#include "platform/render/PaintGeometry.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/FilterEffects.hpp"

namespace platform {

namespace {
bool needsSurface(const DisplayObject& node) {
    if (!node.filters().empty() || !node.colorTransform().isIdentity() ||
        node.blendMode() != BlendMode::Normal || node.cacheAsBitmap())
        return true;
    // Alpha alone asks for a surface only when there are children: faded one by one, overlapping
    // children would show through each other.
    auto* c = dynamic_cast<const Container*>(&node);
    return c && node.alpha() < 1 && c->numChildren() > 0;
}
}  // namespace

bool PaintGeometry::isGroup(const DisplayObject& node) {
    return node.mask() || needsSurface(node);
}

bool PaintGeometry::isClipGroup(const DisplayObject& node) {
    return node.mask() && !needsSurface(node);
}

bool PaintGeometry::drawable(const Matrix& m) {
    // The determinant is the factor by which area scales: a scale of 1e-7 both ways gives 1e-14
    // and is refused, 0.001 both ways gives 1e-6 and passes.
    double det = m.determinant();
    return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

const Graphics* PaintGeometry::graphicsOf(const DisplayObject& node) {
    if (auto* s = dynamic_cast<const Shape*>(&node)) return &s->graphics();
    if (auto* c = dynamic_cast<const Container*>(&node)) return c->graphicsIfAny();
    return nullptr;
}

Rect PaintGeometry::ownBounds(const DisplayObject& node, const Matrix& m) {
    if (!drawable(m)) return Rect{};
    if (dynamic_cast<const Container*>(&node) || dynamic_cast<const Shape*>(&node)) {
        const Graphics* g = graphicsOf(node);
        if (!g) return Rect{};
        Rect r;
        const auto& outlines = g->outlines();
        for (size_t i = 0; i < g->items().size(); ++i) {
            const auto& item = g->items()[i];
            if (item.kind == GraphicsItem::Kind::Image) {
                r = r.united(m.transformBounds(item.box));
            } else if (item.kind == GraphicsItem::Kind::Glyph) {
                // Glyph ink may overhang its box a little; the painter clips it to this same margin.
                r = r.united(m.transformBounds(item.box.inflated(item.size / 4)));
            } else {
                bool filled = item.fill.kind != FillStyle::Kind::None, stroked = !item.line.none;
                if (!filled && !stroked) continue;
                Rect p = outlines[i];
                if (p.isNull) continue;
                // A scaling stroke is widened in local units, before the transform: thickness 4 at
                // scale 3 adds 4 / 2 + 1 = 3 units, so 9 device pixels.
                if (stroked && !item.line.nonScaling && item.line.thickness > 0) {
                    r = r.united(m.transformBounds(p.inflated(item.line.thickness / 2 + 1)));
                } else {
                    // A non-scaling or zero-width stroke is measured in device pixels, so it is
                    // added after the transform: thickness 0 counts as 1 and adds 1.5 pixels. A
                    // plain fill adds nothing.
                    double extra = stroked ? std::max(item.line.thickness, 1.0) / 2 + 1 : 0;
                    r = r.united(m.transformBounds(p).inflated(extra));
                }
            }
        }
        return r.inflated(1);
    }
    return m.transformBounds(node.localBounds()).inflated(1);
}

std::optional<Rect> PaintGeometry::pixelRectMask(const DisplayObject& mask, const Matrix& stageToDevice) {
    auto* shape = dynamic_cast<const Shape*>(&mask);
    if (!shape || shape->graphics().items().size() != 1) return std::nullopt;
    const GraphicsItem& item = shape->graphics().items().front();
    if (item.kind != GraphicsItem::Kind::Path || item.fill.kind == FillStyle::Kind::None || !item.line.none)
        return std::nullopt;
    // Move, three lines, close (and perhaps a fourth line back): every point a corner of its box.
    const auto& seg = item.segments;
    if (seg.size() < 5 || seg.size() > 6 || seg.front().op != PathSegment::Op::Move ||
        seg.back().op != PathSegment::Op::Close)
        return std::nullopt;
    Rect box = shape->graphics().outlines().front();
    if (box.isNull) return std::nullopt;
    Point prev = seg.front().p[0];
    for (size_t i = 0; i + 1 < seg.size(); ++i) {
        if (i > 0 && seg[i].op != PathSegment::Op::Line) return std::nullopt;
        Point p = seg[i].p[0];
        bool corner = (p.x == box.x || p.x == box.right()) && (p.y == box.y || p.y == box.bottom());
        // Each side runs along an edge of the box.
        if (!corner || (i > 0 && p.x != prev.x && p.y != prev.y)) return std::nullopt;
        prev = p;
    }
    Matrix m = maskMatrix(mask, stageToDevice);
    // transformBounds gives the box around the turned shape, which a slanted shape does not fill.
    // Quarter turns are refused too, as b and c are not zero then.
    if (m.b != 0 || m.c != 0) return std::nullopt;
    Rect r = m.transformBounds(box);
    // Absorbs rounding noise: 10.0000000001 counts as 10, 10.5 does not. NaN and infinity fail the
    // comparison and end in nullopt.
    auto whole = [](double v) { return std::abs(v - std::round(v)) <= 1e-9; };
    if (!whole(r.x) || !whole(r.y) || !whole(r.right()) || !whole(r.bottom())) return std::nullopt;
    return Rect::of(std::round(r.x), std::round(r.y), std::round(r.right()) - std::round(r.x),
                    std::round(r.bottom()) - std::round(r.y));
}

double PaintGeometry::filterMargin(const DisplayObject& node) {
    double total = 0;
    // Margins add up because each filter works on what the one before has spread: 1500 and 900
    // make 2400, which the cap brings down to 2048.
    for (const auto& f : node.filters()) total += FilterEffects::margin(*f);
    return std::min(total, 2048.0);  // offscreen work stays bounded whatever the parameters
}

Matrix PaintGeometry::maskMatrix(const DisplayObject& mask, const Matrix& stageToDevice) {
    return mask.concatenatedMatrix().then(stageToDevice);
}

namespace {
// `top` waives the visibility and mask tests for the mask itself, which would otherwise count as
// empty; below it, hidden children and nested masks still add nothing.
Rect coverage(const DisplayObject& node, const Matrix& m, bool top) {
    if (!top && (!node.visible() || node.isMask())) return Rect{};
    Rect r = PaintGeometry::ownBounds(node, m);
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (const auto& child : c->children())
            r = r.united(coverage(*child, child->matrix().then(m), false));
    return r;
}
}  // namespace

Rect PaintGeometry::maskBounds(const DisplayObject& mask, const Matrix& stageToDevice) {
    return coverage(mask, maskMatrix(mask, stageToDevice), true);
}

// `m` already includes the node's own matrix. Spread comes before the mask because the mask cuts
// the filtered result: a drawing from 0 to 100 with margin 10 reaches -10..110, and a mask from 90
// to 130 leaves 90..110.
Rect PaintGeometry::paintedBounds(const DisplayObject& node, const Matrix& m, const Matrix& stageToDevice) {
    if (!node.visible() || node.isMask()) return Rect{};
    Rect r = ownBounds(node, m);
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (const auto& child : c->children())
            r = r.united(paintedBounds(*child, child->matrix().then(m), stageToDevice));
    if (r.isNull) return r;
    double spread = filterMargin(node);
    if (spread > 0) r = r.inflated(spread);
    if (node.mask()) r = r.intersected(maskBounds(*node.mask(), stageToDevice));
    return r;
}

// The result depends on the order of the calls, so reordering siblings shows. Overflow simply
// wraps, as the type is unsigned. Callers cast a bool to uint64_t because it would be ambiguous
// between this overload and the double one.
uint64_t PaintGeometry::mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xBF58476D1CE4E5B9ull;
}

// Takes the exact bits, so 0.0 and -0.0 give different stamps although they compare equal.
uint64_t PaintGeometry::mix(uint64_t h, double v) {
    return mix(h, std::bit_cast<uint64_t>(v));
}

uint64_t PaintGeometry::mix(uint64_t h, const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = mix(h, v);
    return h;
}

namespace {
// The revision is passed in so that the caller chooses which counter the top node contributes. The
// address tells apart objects whose revisions are the same.
uint64_t stampOf(const DisplayObject& node, uint64_t revision) {
    using G = PaintGeometry;
    uint64_t h = G::mix(0x51ED27u, revision);
    h = G::mix(h, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&node)));
    if (auto* b = dynamic_cast<const Bitmap*>(&node)) {
        if (const auto& d = b->bitmapData())
            h = G::mix(G::mix(h, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(d.get()))), d->revision());
    }
    if (const Graphics* g = G::graphicsOf(node)) {
        h = G::mix(h, g->revision());
        for (const auto& item : g->items())
            if (item.image) h = G::mix(h, item.image->revision());
    }
    h = G::mix(h, static_cast<uint64_t>(node.visible()));
    if (auto* c = dynamic_cast<const Container*>(&node)) {
        h = G::mix(h, c->childrenRevision());
        for (const auto& child : c->children()) h = G::mix(h, G::subtreeStamp(*child));
    }
    return h;
}
}  // namespace

uint64_t PaintGeometry::groupStamp(const DisplayObject& node) {
    return stampOf(node, node.lookRevision());
}

Matrix PaintGeometry::groupMatrix(const DisplayObject& node, const Matrix& m) {
    // Only the shift is rounded, so 10.1 and 10.4 both give 10 and 10.6 gives 11; scale and
    // rotation pass through.
    if (node.filters().empty() || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return m;
    Matrix snapped = m;
    snapped.tx = std::round(m.tx);
    snapped.ty = std::round(m.ty);
    return snapped;
}

uint64_t PaintGeometry::ownStamp(const DisplayObject& node) {
    uint64_t h = mix(0x51ED27u, node.revision());
    h = mix(h, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&node)));
    if (auto* b = dynamic_cast<const Bitmap*>(&node)) {
        if (const auto& d = b->bitmapData())
            h = mix(mix(h, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(d.get()))), d->revision());
    }
    if (const Graphics* g = graphicsOf(node)) {
        h = mix(h, g->revision());
        for (const auto& item : g->items())
            if (item.image) h = mix(h, item.image->revision());
    }
    return h;
}

// Nothing is remembered between calls, so each one costs a walk of the whole subtree, hidden
// children included.
uint64_t PaintGeometry::subtreeStamp(const DisplayObject& node) {
    uint64_t h = mix(ownStamp(node), static_cast<uint64_t>(node.visible()));
    if (auto* c = dynamic_cast<const Container*>(&node)) {
        h = mix(h, c->childrenRevision());
        for (const auto& child : c->children()) h = mix(h, subtreeStamp(*child));
    }
    return h;
}

uint64_t PaintGeometry::contentStamp(const DisplayObject& node) {
    bool drawing = dynamic_cast<const Container*>(&node) || dynamic_cast<const Shape*>(&node);
    // A container or shape puts in 0 instead of a revision, so a change that shows only in its own
    // revision, such as a move, keeps the stamp. Its drawing is covered by the graphics revision
    // below.
    uint64_t h = mix(0xC0A7E47u, drawing ? uint64_t{0} : node.lookRevision());
    h = mix(h, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&node)));
    if (const Graphics* g = graphicsOf(node)) {
        h = mix(h, g->revision());
        for (const auto& item : g->items())
            if (item.image) h = mix(h, item.image->revision());
    }
    if (auto* c = dynamic_cast<const Container*>(&node)) {
        h = mix(h, c->childrenRevision());
        for (const auto& child : c->children()) h = mix(h, subtreeStamp(*child));
    }
    return h;
}

bool PaintGeometry::movesAsOne(const DisplayObject& node) {
    // Hidden children are asked too, so a masked one that is not visible still gives false.
    if (node.mask()) return false;
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (const auto& child : c->children())
            if (!movesAsOne(*child)) return false;
    return true;
}

}  // namespace platform
