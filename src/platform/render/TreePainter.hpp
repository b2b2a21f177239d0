#pragma once

#include <memory>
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
class TreePainter {
public:
    struct Options {
        Matrix stageToDevice;  // places masks, which sit by their own position in the tree
        Rect limit;            // the target's extent; offscreen work is bounded by it
        const std::vector<Rect>* damage = nullptr;  // only units touching these are drawn; null = all
        bool keepGroups = true;                     // keep finished group surfaces between paints
    };

    void paint(cairo_t* cr, const DisplayObject& node, const Matrix& m, const Options& options);
    // Drops kept surfaces of objects that are gone or were not shown for a while.
    void prune();
    void clear() { _groups.clear(); }

private:
    struct GroupEntry {
        std::weak_ptr<const Object> owner;
        uint64_t key = 0;
        std::shared_ptr<cairo_surface_t> surface;
        uint64_t lastUsed = 0;
    };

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
};

}  // namespace platform
