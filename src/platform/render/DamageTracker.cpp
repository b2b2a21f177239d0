/*
 * Compares the display tree with what the previous update recorded and returns the rectangles to
 * repaint. walk computes a stamp and device bounds for each drawing unit and passes them to
 * record, which damages the differences. reordered tells walk which children changed places.
 * Entries carry the number of the frame that last saw them, so update can drop those the walk did
 * not reach.
 */
#include "platform/render/DamageTracker.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/display/Container.hpp"
#include "platform/render/PaintGeometry.hpp"

namespace platform {

std::vector<Rect> DamageTracker::update(const DisplayObject& root, const Matrix& stageToDevice) {
    // The count starts at 1 for the first walk, which leaves 0 to mean "never seen" in an Order.
    ++_frame;
    _damage.clear();
    _stageToDevice = stageToDevice;
    walk(root, root.matrix().then(stageToDevice), false, false, Rect{});
    // A unit the walk did not stamp was removed, hidden or absorbed into a group, so its old area
    // needs repainting.
    for (auto it = _units.begin(); it != _units.end();) {
        if (it->second.frame != _frame) {
            _damage.push_back(it->second.bounds);
            it = _units.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_orders, [this](const auto& kv) { return kv.second.frame != _frame; });
    return std::move(_damage);
}

void DamageTracker::record(const DisplayObject& node, Kind kind, uint64_t stamp, const Rect& bounds,
                           bool moved) {
    // A node not owned by a shared_ptr gives null here and is then damaged on every update, as its
    // identity cannot be confirmed.
    auto self = node.weak_from_this().lock();
    auto [it, fresh] = _units.try_emplace(Key{&node, kind});
    Unit& u = it->second;
    // The same address may now hold a different object.
    bool same = !fresh && self && !u.owner.expired() && u.owner.lock() == self;
    if (!same || moved || u.stamp != stamp || u.bounds != bounds) {
        // A fresh unit has no old area; a changed one needs both, the old to erase it and the new
        // to draw it.
        if (!fresh) _damage.push_back(u.bounds);
        _damage.push_back(bounds);
    }
    u.owner = self;
    u.stamp = stamp;
    u.bounds = bounds;
    u.frame = _frame;
}

std::vector<bool> DamageTracker::reordered(const Container& c) {
    const auto& kids = c.children();
    std::vector<bool> moved(kids.size(), false);
    Order& order = _orders[&c];
    bool known = order.frame != 0;
    order.frame = _frame;
    // An unchanged revision skips the comparison, which relies on the container raising it
    // whenever its child list changes.
    if (known && order.revision == c.childrenRevision()) return moved;
    order.revision = c.childrenRevision();
    std::unordered_map<const DisplayObject*, size_t> before;
    // The stored pointers may be stale by now; they serve as lookup keys and are not dereferenced.
    for (size_t i = 0; i < order.children.size(); ++i) before[order.children[i]] = i;
    // Children that kept their old order among themselves form the longest increasing run of old
    // positions; every other child changed places with someone and is repainted old and new.
    std::vector<size_t> tails, tailAt, prev(kids.size(), SIZE_MAX);
    std::vector<size_t> old(kids.size(), SIZE_MAX);
    for (size_t i = 0; i < kids.size(); ++i) {
        auto it = before.find(kids[i].get());
        if (it == before.end()) continue;  // new children are damaged as new units anyway
        old[i] = it->second;
        // tails[k] is the smallest old position that ends a run of k + 1 children, and tailAt[k]
        // is that child's new index. For A B C D reordered to D A B C the old positions are 3 0 1
        // 2; the run 0 1 2 is kept and only D counts as moved.
        size_t pos =
            static_cast<size_t>(std::lower_bound(tails.begin(), tails.end(), old[i]) - tails.begin());
        if (pos == tails.size()) {
            tails.push_back(old[i]);
            tailAt.push_back(i);
        } else {
            tails[pos] = old[i];
            tailAt[pos] = i;
        }
        prev[i] = pos > 0 ? tailAt[pos - 1] : SIZE_MAX;
    }
    std::vector<bool> keep(kids.size(), false);
    // Follows the prev links back from the end of the longest run.
    for (size_t i = tailAt.empty() ? SIZE_MAX : tailAt.back(); i != SIZE_MAX; i = prev[i]) keep[i] = true;
    for (size_t i = 0; i < kids.size(); ++i) moved[i] = known && old[i] != SIZE_MAX && !keep[i];
    order.children.clear();
    for (const auto& k : kids) order.children.push_back(k.get());
    return moved;
}

void DamageTracker::walk(const DisplayObject& node, const Matrix& m, bool moved, bool clipped,
                         const Rect& clip) {
    // Skipped nodes are not recorded, so a node just hidden has its old bounds damaged by update.
    // A mask is tracked through the object it masks.
    if (!node.visible() || node.isMask()) return;
    auto clipTo = [&](const Rect& r) { return clipped ? r.intersected(clip) : r; };
    bool inPlace = PaintGeometry::isClipGroup(node);
    if (PaintGeometry::isGroup(node) && !inPlace) {
        // A group is one unit: its stamp covers the whole subtree, its matrix and alpha, and the
        // walk does not go below it.
        const Matrix gm = PaintGeometry::groupMatrix(node, m);
        uint64_t stamp =
            PaintGeometry::mix(PaintGeometry::mix(PaintGeometry::subtreeStamp(node), gm), node.alpha());
        if (const auto& mask = node.mask())
            stamp = PaintGeometry::mix(PaintGeometry::mix(stamp, PaintGeometry::subtreeStamp(*mask)),
                                       PaintGeometry::maskMatrix(*mask, _stageToDevice));
        record(node, Kind::Group, stamp, clipTo(PaintGeometry::paintedBounds(node, gm, _stageToDevice)),
               moved);
        return;
    }
    Rect inner = clip;
    if (inPlace) {
        const DisplayObject& mask = *node.mask();
        Rect covered = clipTo(PaintGeometry::maskBounds(mask, _stageToDevice));
        uint64_t stamp = PaintGeometry::mix(PaintGeometry::subtreeStamp(mask),
                                            PaintGeometry::maskMatrix(mask, _stageToDevice));
        record(node, Kind::Mask, stamp, covered, moved);
        inner = covered;
        // clipped is a by-value parameter, so this reaches the node's own drawing and its children
        // but not its siblings.
        clipped = true;
    }
    Rect own = PaintGeometry::ownBounds(node, m);
    if (!own.isNull) {
        own = clipped ? own.intersected(inner) : own;
        // Mixing in m catches a change of transform that leaves the bounds alone, such as a half
        // turn of a square.
        record(node, Kind::Own, PaintGeometry::mix(PaintGeometry::ownStamp(node), m), own, moved);
    }
    if (auto* c = dynamic_cast<const Container*>(&node)) {
        std::vector<bool> shifted = reordered(*c);
        const auto& kids = c->children();
        for (size_t i = 0; i < kids.size(); ++i)
            walk(*kids[i], kids[i]->matrix().then(m), moved || shifted[i], clipped, inner);
    }
}

}  // namespace platform
