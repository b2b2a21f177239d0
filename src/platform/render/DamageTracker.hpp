#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace platform {
class Container;
}

namespace platform {

// Finds what changed on the stage since the last frame. Every drawing unit (an object's own drawing, or a
// whole group) is fingerprinted with its device bounds; a unit that appeared, vanished, moved or changed
// marks its old and its new bounds as damaged. Inside a masked object drawn in place (see
// PaintGeometry::isClipGroup) the units are tracked one by one, clipped by the mask's coverage, and the mask
// is a unit of its own: only a change of the mask damages the whole masked area.
class DamageTracker {
public:
    // Walks the tree and returns the damaged rectangles, in device pixels (may overlap).
    std::vector<Rect> update(const DisplayObject& root, const Matrix& stageToDevice);
    void reset() {
        _units.clear();
        _orders.clear();
    }

private:
    struct Unit {
        std::weak_ptr<const Object> owner;
        uint64_t stamp = 0;
        Rect bounds;
        uint64_t frame = 0;
    };
    enum class Kind : uint8_t { Own, Group, Mask };
    struct Key {
        const DisplayObject* node;
        Kind kind;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.node) * 3 + static_cast<size_t>(k.kind);
        }
    };

    struct Order {
        uint64_t revision = 0;
        std::vector<const DisplayObject*> children;
        uint64_t frame = 0;
    };

    // `clip` bounds everything below a masked object drawn in place; `clipped` says whether there is one.
    void walk(const DisplayObject& node, const Matrix& m, bool moved, bool clipped, const Rect& clip);
    void record(const DisplayObject& node, Kind kind, uint64_t stamp, const Rect& bounds, bool moved);
    // Children whose place in the paint order changed relative to the others since the last frame.
    std::vector<bool> reordered(const Container& c);

    std::unordered_map<Key, Unit, KeyHash> _units;
    std::unordered_map<const DisplayObject*, Order> _orders;
    std::vector<Rect> _damage;
    Matrix _stageToDevice;
    uint64_t _frame = 0;
};

}  // namespace platform
