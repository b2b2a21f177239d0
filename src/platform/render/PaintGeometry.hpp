#pragma once

#include <cstdint>
#include <optional>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Matrix.hpp"

namespace platform {

// Where things land in device pixels, and the fingerprints that tell whether they changed. Shared by the
// painter (to skip what lies outside the damaged region) and the damage tracker, so both agree exactly.
//
// A drawing unit is either one object's own drawing, or a whole "group": an object that must be drawn on
// an offscreen surface first (filters, mask, colour transform, multiply, bitmap caching, or a see-through
// container), which is then composited in one piece.
class PaintGeometry {
public:
    static bool isGroup(const DisplayObject& node);
    // A group only because of its mask: drawn in place through the mask's coverage rather than kept whole
    // offscreen, so damage inside it stays as small as what changed.
    static bool isClipGroup(const DisplayObject& node);
    static bool drawable(const Matrix& m);  // false when squashed to nothing (cairo refuses such matrices)
    static const Graphics* graphicsOf(const DisplayObject& node);

    // Device bounds of the node's own drawing (not its children), antialiasing included.
    static Rect ownBounds(const DisplayObject& node, const Matrix& m);
    // Device bounds of everything the node paints, children, filter spread and mask clipping included.
    // `stageToDevice` places masks, which are positioned by their own place in the tree.
    static Rect paintedBounds(const DisplayObject& node, const Matrix& m, const Matrix& stageToDevice);
    // A mask's coverage bounds (visibility of the mask itself does not matter).
    static Rect maskBounds(const DisplayObject& mask, const Matrix& stageToDevice);
    // The device rectangle a mask covers when it is one filled rectangle standing on whole device pixels
    // (a page cut to the stage): such a mask is a plain clip.
    static std::optional<Rect> pixelRectMask(const DisplayObject& mask, const Matrix& stageToDevice);
    static double filterMargin(const DisplayObject& node);
    static Matrix maskMatrix(const DisplayObject& mask, const Matrix& stageToDevice);

    // Changes whenever anything in the subtree changes how it looks (revisions, order, bitmap pixels).
    static uint64_t subtreeStamp(const DisplayObject& node);
    // The same, blind to moves of the node itself: what its group surface depends on.
    static uint64_t groupStamp(const DisplayObject& node);
    // Where a group is drawn. A filtered group stands on whole device pixels, so while it only moves its
    // filtered surface is the same and is blitted again rather than filtered again.
    static Matrix groupMatrix(const DisplayObject& node, const Matrix& m);
    static uint64_t ownStamp(const DisplayObject& node);
    // What a kept picture of a container or shape depends on: its own drawing and everything below it,
    // blind to its own transform (which the picture is moved and scaled by). Other objects keep their
    // look revision, so a text field or bitmap that is scaled is drawn afresh.
    static uint64_t contentStamp(const DisplayObject& node);
    // Whether everything the subtree draws moves with it: no object in it is masked (a mask stands by
    // its own place in the tree).
    static bool movesAsOne(const DisplayObject& node);
    static uint64_t mix(uint64_t h, uint64_t v);
    static uint64_t mix(uint64_t h, double v);
    static uint64_t mix(uint64_t h, const Matrix& m);
};

}  // namespace platform
