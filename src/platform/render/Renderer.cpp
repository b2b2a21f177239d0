#include "platform/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/display/DisplayChanges.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/CairoHandles.hpp"
#include "platform/render/CairoRenderService.hpp"
#include "platform/render/DamageTracker.hpp"
#include "platform/render/FilterEffects.hpp"
#include "platform/render/PaintGeometry.hpp"
#include "platform/render/PictureCache.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/TextEngine.hpp"
#include "platform/render/TreePainter.hpp"

namespace platform {

namespace {

constexpr int kWidth = Stage::STAGE_WIDTH;
constexpr int kHeight = Stage::STAGE_HEIGHT;
// Past this share of the frame, one full redraw is cheaper than many clipped pieces.
constexpr double kFullRedrawShare = 0.5;
// The overhead of one more damaged piece (clipping, culling, one more copy to the window), in pixels.
constexpr double kPieceCost = 1024;
constexpr size_t kMaxPieces = 24;

Rect pixelAligned(const Rect& r) {
    if (r.isNull) return r;
    double l = std::max(0.0, std::floor(r.x)), t = std::max(0.0, std::floor(r.y));
    double rr = std::min<double>(kWidth, std::ceil(r.right())),
           bb = std::min<double>(kHeight, std::ceil(r.bottom()));
    if (!(rr > l && bb > t)) return Rect{};
    return Rect::of(l, t, rr - l, bb - t);
}

double area(const Rect& r) {
    return r.isNull ? 0 : r.width * r.height;
}

// What joining two pieces costs in pixels drawn beyond drawing both, less what one piece fewer saves.
double joinCost(const Rect& a, const Rect& b) {
    return area(a.united(b)) - area(a) - area(b) - kPieceCost;
}

// Joins pieces while one box around two costs no more than drawing both: a mover's old and new places
// become one, pictures far apart stay apart.
void joinCheap(std::vector<Rect>& pieces) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size();)
                if (joinCost(pieces[i], pieces[j]) <= 0) {
                    pieces[i] = pieces[i].united(pieces[j]);
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                } else {
                    ++j;
                }
    }
}

// A swarm of pieces first shares one box per cell of a coarse grid, so the cheapest joins below stay few.
void gatherByCell(std::vector<Rect>& pieces) {
    constexpr int kColumns = 8, kRows = 6;
    std::vector<Rect> cells(kColumns * kRows);
    for (const auto& r : pieces) {
        int cx = std::clamp(static_cast<int>((r.x + r.width / 2) * kColumns / kWidth), 0, kColumns - 1);
        int cy = std::clamp(static_cast<int>((r.y + r.height / 2) * kRows / kHeight), 0, kRows - 1);
        Rect& cell = cells[static_cast<size_t>(cy * kColumns + cx)];
        cell = cell.united(r);
    }
    pieces.clear();
    for (const auto& c : cells)
        if (!c.isNull) pieces.push_back(c);
}

// Pixel-aligned, clipped to the frame, and joined into few pieces: one box around everything that changed
// would repaint and present far more than the changes when they lie far apart.
std::vector<Rect> normalise(const std::vector<Rect>& raw) {
    std::vector<Rect> out;
    for (const auto& r : raw) {
        Rect p = pixelAligned(r);
        if (!p.isNull) out.push_back(p);
    }
    if (out.size() > 4 * kMaxPieces) gatherByCell(out);
    joinCheap(out);
    // Past that many, clipping and culling cost more than painting a little extra: the cheapest joins first.
    while (out.size() > kMaxPieces) {
        size_t bi = 0, bj = 1;
        double best = joinCost(out[0], out[1]);
        for (size_t i = 0; i < out.size(); ++i)
            for (size_t j = i + 1; j < out.size(); ++j)
                if (double c = joinCost(out[i], out[j]); c < best) best = c, bi = i, bj = j;
        out[bi] = out[bi].united(out[bj]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    return out;
}

// Pictures are often placed many times and shown again and again; each file is decoded once.
std::shared_ptr<const BitmapData> readImageFile(const std::string& path) {
    return PictureCache::shared(path);
}

}  // namespace

struct Renderer::Impl {
    SurfacePtr frame = makeImageSurface(kWidth, kHeight);
    DamageTracker damage;
    TreePainter painter;
    std::function<std::optional<Underlay>()> underlayProvider;
    uint64_t underlayStamp = 0;
    Rect underlayBounds;
    bool full = true;
    uint32_t stageColor = 0;
    uint64_t frames = 0;
    bool reportedError = false;
    uint64_t walkedAt = 0;  // DisplayChanges::count() when the tree was last walked for damage
    const Stage* walkedStage = nullptr;
    std::vector<Rect> changed;  // the pieces of the last render
    std::vector<Rect> copied;   // drawn from movers' kept pictures at the last render

    uint32_t* data() { return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(frame.get())); }

    // The stage colour, the underlay, then the tree; `cr` is in stage coordinates.
    void paintFrame(cairo_t* cr, const Stage& stage, const std::optional<Underlay>& underlay,
                    const TreePainter::Options& options) {
        uint32_t c = stageColor;
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_restore(cr);
        if (underlay && underlay->frame && underlay->viewport.width > 0 && underlay->viewport.height > 0) {
            const BitmapData& f = *underlay->frame;
            const Rect& v = underlay->viewport;
            SurfacePtr src = surfaceForBitmap(f.data(), f.width(), f.height());
            cairo_save(cr);
            cairo_rectangle(cr, v.x, v.y, v.width, v.height);
            cairo_clip(cr);
            cairo_translate(cr, v.x, v.y);
            cairo_scale(cr, v.width / f.width(), v.height / f.height());
            cairo_set_source_surface(cr, src.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        painter.paint(cr, stage, stage.matrix(), options);
    }
};

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::installService() {
    RenderService::install(std::make_shared<CairoRenderService>());
    Graphics::setImageFileReader(readImageFile);
}

void Renderer::invalidateAll() {
    _impl->full = true;
    _impl->walkedStage = nullptr;
    _impl->damage.reset();
    _impl->painter.clear();
}

void Renderer::dropGone() {
    _impl->painter.dropGone();
    TextEngine::instance().prune();
}

size_t Renderer::keptMoverPixels() const {
    return _impl->painter.keptMoverPixels();
}

Rect Renderer::render(const Stage& stage) {
    Impl& s = *_impl;
    // Read before the walk: a change made meanwhile (a decoding thread's pixels) is found next time.
    uint64_t changes = DisplayChanges::count();
    std::vector<Rect> raw;
    if (changes != s.walkedAt || s.full || &stage != s.walkedStage) raw = s.damage.update(stage, Matrix{});
    s.walkedAt = changes;
    s.walkedStage = &stage;
    if (stage.color() != s.stageColor) s.full = true;
    s.stageColor = stage.color();

    std::optional<Underlay> underlay = s.underlayProvider ? s.underlayProvider() : std::nullopt;
    uint64_t ustamp = 0;
    Rect ubounds;
    if (underlay && underlay->frame && !underlay->viewport.isNull) {
        ustamp = PaintGeometry::mix(
            PaintGeometry::mix(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(underlay->frame.get())),
                               underlay->frame->revision()),
            Matrix{underlay->viewport.x, underlay->viewport.y, underlay->viewport.width,
                   underlay->viewport.height, 0, 0});
        ubounds = underlay->viewport;
    }
    if (ustamp != s.underlayStamp) {
        raw.push_back(s.underlayBounds);
        raw.push_back(ubounds);
    }
    s.underlayStamp = ustamp;
    s.underlayBounds = ubounds;
    // What was copied from a mover's picture is drawn afresh: if the mover now rests, it is exact again.
    raw.insert(raw.end(), s.copied.begin(), s.copied.end());
    s.copied.clear();

    std::vector<Rect> rects = normalise(raw);
    double area = 0;
    for (const auto& r : rects) area += r.width * r.height;
    if (area > kFullRedrawShare * kWidth * kHeight) s.full = true;
    if (s.full) rects = {Rect::of(0, 0, kWidth, kHeight)};
    s.changed = rects;
    if (rects.empty()) return Rect{};

    TreePainter::Options options;
    options.limit = Rect::of(0, 0, kWidth, kHeight);
    options.damage = &rects;  // a full frame still skips whatever lies off the stage
    options.keepMovers = true;
    ContextPtr cr(cairo_create(s.frame.get()));
    for (const auto& r : rects) cairo_rectangle(cr.get(), r.x, r.y, r.width, r.height);
    cairo_clip(cr.get());
    s.paintFrame(cr.get(), stage, underlay, options);
    s.copied = s.painter.takeCopied();
    // A context in an error state silently draws nothing more: say so once, since the frame is then wrong.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS && !s.reportedError) {
        s.reportedError = true;
        Log::warning(std::string("the frame could not be drawn whole: ") +
                     cairo_status_to_string(cairo_status(cr.get())));
    }
    cr.reset();
    cairo_surface_flush(s.frame.get());

    s.full = false;
    if (++s.frames % 120 == 0) {
        s.painter.prune();
        TextEngine::instance().prune();
    }
    Rect changed;
    for (const auto& r : rects) changed = changed.united(r);
    return changed;
}

const std::vector<Rect>& Renderer::changedRects() const {
    return _impl->changed;
}

int Renderer::width() const {
    return kWidth;
}

int Renderer::height() const {
    return kHeight;
}

const uint8_t* Renderer::pixels() const {
    return cairo_image_surface_get_data(_impl->frame.get());
}

int Renderer::stride() const {
    return cairo_image_surface_get_stride(_impl->frame.get());
}

std::shared_ptr<BitmapData> Renderer::capture() const {
    auto copy = std::make_shared<BitmapData>(kWidth, kHeight);
    std::memcpy(copy->data(), _impl->data(), static_cast<size_t>(kWidth) * kHeight * 4);
    copy->touch();
    return copy;
}

void Renderer::savePng(const std::string& path) const {
    PngFile::write(path, _impl->data(), kWidth, kHeight);
}

size_t Renderer::filtersApplied() {
    return FilterEffects::applied();
}

void Renderer::keepShrunkPictures(bool keep) {
    TreePainter::keepShrunkPictures(keep);
}

size_t Renderer::moverPicturesDrawn() {
    return TreePainter::moverPicturesDrawn();
}

void Renderer::setUnderlayProvider(std::function<std::optional<Underlay>()> provider) {
    _impl->underlayProvider = std::move(provider);
}

}  // namespace platform
