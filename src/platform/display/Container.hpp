#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"

namespace platform {

// A display object with children, bottom first, and an optional drawing of its own beneath them.
// Attaching a subtree under the stage sends "addedToStage" to its root and every descendant after it is
// attached; detaching sends "removedFromStage" to each while they are still attached. Handlers may change
// the tree: each node is told only if it is still part of the moving subtree.
class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // 0 is the bottom; an existing child moves. Throws ArgumentError for an index outside 0..numChildren.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Throws ArgumentError when `child` is not a child of this container.
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();
    std::shared_ptr<DisplayObject> getChildAt(int index) const;  // throws ArgumentError when out of range
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    int getChildIndex(const std::shared_ptr<DisplayObject>& child) const;  // throws when not a child
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
    int numChildren() const { return static_cast<int>(_children.size()); }
    bool contains(const DisplayObject* object) const;  // itself or a descendant
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    template <class T>
    std::shared_ptr<T> firstChildOfType() const {
        for (const auto& c : _children)
            if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
        return nullptr;
    }

    // Children take pointer input (true) or this container is the target of everything inside it.
    bool pointerChildren() const { return _pointerChildren; }
    void setPointerChildren(bool v) {
        if (v != _pointerChildren) _pointerChildren = v, DisplayChanges::note();
    }

    Graphics& graphics();
    const Graphics* graphicsIfAny() const { return _graphics.get(); }

    Rect localBounds() const override;
    bool hitTestLocal(Point local) const override;
    // Bumped when children are added, removed or reordered.
    uint64_t childrenRevision() const { return _childrenRevision; }

protected:
    Rect contentBounds() const override;

private:
    void attach(const std::shared_ptr<DisplayObject>& child, int index);
    void detach(int index);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    std::unique_ptr<Graphics> _graphics;
    bool _pointerChildren = true;
    uint64_t _childrenRevision = 1;
};

}  // namespace platform
