/*
 * Walks the display tree from the topmost child down, carrying a matrix that leads from a node's
 * coordinates to those of the tree's top. find() answers which object takes a point; covers()
 * answers whether drawn content lies under it, and find() relies on that for masks.
 */
#include "platform/input/HitTest.hpp"

#include <cmath>

#include "platform/display/Container.hpp"

namespace platform {

bool HitTest::maskAllows(const DisplayObject& node, Point p) {
    const auto& mask = node.mask();
    return !mask || covers(*mask, p);
}

std::shared_ptr<DisplayObject> HitTest::find(const std::shared_ptr<DisplayObject>& node, const Matrix& parent,
                                             Point p) {
    if (!node->visible() || !node->pointerEnabled() || node->isMask()) return nullptr;
    // Own matrix first, then the parents': a child at x 20 in a container at x 100 sees point 130
    // as local 10.
    Matrix m = node->matrix().then(parent);
    if (!m.invertible()) return nullptr;  // scale 0: no area, for it and everything inside
    if (!maskAllows(*node, p)) return nullptr;
    if (auto container = std::dynamic_pointer_cast<Container>(node)) {
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // Each level may put itself in place of the hit on the way back up, so the outermost
            // container with pointerChildren off wins.
            if (auto hit = find(*it, m, p)) return container->pointerChildren() ? hit : node;
        }
    }
    return node->hitTestLocal(m.inverted().apply(p)) ? node : nullptr;
}

std::shared_ptr<DisplayObject> HitTest::target(const Container& root, Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return nullptr;
    Matrix m = root.matrix();
    if (!m.invertible()) return nullptr;
    const auto& children = root.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto hit = find(*it, m, p)) return root.pointerChildren() ? hit : nullptr;
    }
    return nullptr;
}

bool HitTest::coversUnder(const DisplayObject& node, const Matrix& parent, Point p, bool checkVisible) {
    if (checkVisible && !node.visible()) return false;
    Matrix m = node.matrix().then(parent);
    if (!m.invertible()) return false;
    if (node.hitTestLocal(m.inverted().apply(p))) return true;
    if (auto container = dynamic_cast<const Container*>(&node)) {
        // Children that serve as masks add no area of their own.
        for (const auto& child : container->children())
            if (!child->isMask() && coversUnder(*child, m, p, true)) return true;
    }
    return false;
}

bool HitTest::covers(const DisplayObject& object, Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    // A mask is placed by its own parents, which need not be those of the object it clips.
    Matrix parent;
    if (auto up = object.parent()) parent = up->concatenatedMatrix();
    // A mask is not drawn, so its own visibility does not switch its clipping off.
    return coversUnder(object, parent, p, false);
}

}  // namespace platform
