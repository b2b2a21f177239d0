#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/render/CairoHandles.hpp"

namespace platform {

// Draws a display tree into a cairo context in device pixels. Groups (see PaintGeometry) go through an
// offscreen surface: drawn, colour-transformed, filtered and masked there, then composited with the
// object's alpha and blend mode. Finished group surfaces are kept and reused while the group's
// fingerprint stays the same, so static filtered or cached objects cost one blit. Objects that are groups
// only because of a mask are drawn in place instead, so a small change under a large mask stays small.
//
// An object that moves while its look stays the same (a picture riding a wheel, a panel zooming) is drawn
// once into a kept picture and then only copied, at the nearest whole device pixel; while it zooms, the
// picture is scaled, within a tolerance, and drawn again beyond it. Any change below it, a rotation or a
// change of its own look draws it afresh. What was copied is reported (see takeCopied) so that the
// renderer draws it afresh on the next frame: once everything rests, the frame is a fresh drawing.
class TreePainter {
public:
    struct Options {
        Matrix stageToDevice;  // places masks, which sit by their own position in the tree
        Rect limit;            // the target's extent; offscreen work is bounded by it
        const std::vector<Rect>* damage = nullptr;  // only units touching these are drawn; null = all
        bool keepGroups = true;                     // keep finished group surfaces between paints
        bool keepMovers = false;                    // draw objects that only move from kept pictures
    };

    void paint(cairo_t* cr, const DisplayObject& node, const Matrix& m, const Options& options);
    // Drops kept surfaces of objects that are gone or were not shown for a while.
    void prune();
    // Drops only those of objects that are gone: what still shows keeps its surfaces however long it rests.
    void dropGone();
    void clear() {
        _groups.clear();
        _movers.clear();
        _moverPixels = 0;
    }
    size_t keptMoverPixels() const { return _moverPixels; }
    // The device rectangles drawn from a mover's kept picture since the last call.
    std::vector<Rect> takeCopied() { return std::move(_copied); }
    // Kept pictures of movers drawn so far by every painter, for tests and benchmarks.
    static size_t moverPicturesDrawn();
    // Much shrunk pictures are kept shrunk (on by default); tests compare with drawing them directly.
    static void keepShrunkPictures(bool keep);

private:
    struct GroupEntry {
        std::weak_ptr<const Object> owner;
        uint64_t key = 0;
        std::shared_ptr<cairo_surface_t> surface;
        uint64_t lastUsed = 0;
    };

    struct MoverEntry {
        std::weak_ptr<const Object> owner;
        Matrix matrix;                             // where it was drawn at the last paint that reached it
        uint64_t seenAt = 0;                       // that paint
        uint64_t look = 0;                         // its look when it last moved
        uint64_t lookAt = 0;                       // that paint
        std::shared_ptr<cairo_surface_t> surface;  // the kept picture
        uint64_t surfaceLook = 0;
        Matrix surfaceMatrix;            // the matrix the picture was drawn with, in device pixels
        int x = 0, y = 0, w = 0, h = 0;  // its device place then
        uint64_t drawnAt = 0, usedAt = 0;
        bool refused = false;  // drawn again frame after frame: given up until it rests
    };

    // Draws `node` from its kept picture when it only moved; false when it must be drawn as usual.
    bool paintMover(cairo_t* cr, const DisplayObject& node, const Matrix& m);
    // Where the kept picture lands now: the transform from its pixels to the device, or nothing when it
    // does not fit (rotated, scaled beyond the tolerance, or not covering what shows now).
    std::optional<Matrix> placeOfPicture(const MoverEntry& e, const Matrix& m, const Rect& showing) const;
    void dropPicture(MoverEntry& e);

    void paintNode(cairo_t* cr, const DisplayObject& node, const Matrix& m, bool maskMode, bool top);
    void paintGroup(cairo_t* cr, const DisplayObject& node, const Matrix& m);
    // A masked object with nothing else to do offscreen: drawn in place, only where the target is
    // being redrawn, then cut by the mask's coverage.
    void paintClipped(cairo_t* cr, const DisplayObject& node, const Matrix& m);
    std::shared_ptr<cairo_surface_t> renderGroup(const DisplayObject& node, const Matrix& m, int x, int y,
                                                 int w, int h);
    void paintOwn(cairo_t* cr, const DisplayObject& node, const Matrix& m, bool maskMode, double alpha);
    bool visibleInDamage(const Rect& r) const;

    Options _options;
    uint64_t _paints = 0;
    std::unordered_map<const DisplayObject*, GroupEntry> _groups;
    std::unordered_map<const DisplayObject*, MoverEntry> _movers;
    size_t _moverPixels = 0;
    std::vector<Rect> _copied;
};

}  // namespace platform
