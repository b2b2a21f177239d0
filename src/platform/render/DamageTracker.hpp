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
// marks its old and its new bounds as damaged.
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
    struct Key {
        const DisplayObject* node;
        bool group;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.node) * 2 + (k.group ? 1 : 0);
        }
    };

    struct Order {
        uint64_t revision = 0;
        std::vector<const DisplayObject*> children;
        uint64_t frame = 0;
    };

    void walk(const DisplayObject& node, const Matrix& m, bool moved);
    void record(const DisplayObject& node, bool group, uint64_t stamp, const Rect& bounds, bool moved);
    // Children whose place in the paint order changed relative to the others since the last frame.
    std::vector<bool> reordered(const Container& c);

    std::unordered_map<Key, Unit, KeyHash> _units;
    std::unordered_map<const DisplayObject*, Order> _orders;
    std::vector<Rect> _damage;
    Matrix _stageToDevice;
    uint64_t _frame = 0;
};

}  // namespace platform
