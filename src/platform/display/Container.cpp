/*
 * Keeps an ordered list of children in step with their parent links, and tells subtrees when they
 * join or leave the stage. Additions of new children end in attach and removals in detach, which
 * change list, link and revision together. Joining is announced after attach has linked the child,
 * leaving before detach unlinks it, so a subtree is on stage when either notice starts. Handlers
 * can reshape the tree during these calls, so parents and positions are looked up again
 * afterwards.
 */
#include "platform/display/Container.hpp"

#include <algorithm>
#include <exception>

#include "platform/core/Error.hpp"
#include "platform/display/Stage.hpp"

namespace platform {

namespace {

// The collected pointers share ownership, so a node that a handler drops stays alive until the
// notices are done.
void collectSubtree(const std::shared_ptr<DisplayObject>& node,
                    std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(node);
    if (auto c = std::dynamic_pointer_cast<Container>(node))
        for (const auto& child : c->children()) collectSubtree(child, out);
}

bool inSubtree(const std::shared_ptr<DisplayObject>& root, const DisplayObject* node) {
    if (node == root.get()) return true;
    auto c = std::dynamic_pointer_cast<Container>(root);
    return c && c->contains(node);
}

// Sends a stage-membership notice to the moving subtree, parents before children, over a snapshot; a node
// that a handler took out of the subtree meanwhile is not told. A failing handler does not keep the others
// from hearing: the first failure is passed on once all were told.
void notifySubtree(const std::shared_ptr<DisplayObject>& root, const char* type, bool mustBeOnStage) {
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    collectSubtree(root, nodes);
    std::exception_ptr failure;
    for (const auto& node : nodes) {
        if (!inSubtree(root, node.get())) continue;
        // If a handler takes the whole root off the stage, its nodes still pass the subtree test;
        // this check stops the remaining notices.
        if (mustBeOnStage != node->onStage()) continue;
        Event e(type);
        try {
            node->dispatchEvent(e);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

Container::Container() = default;

Container::~Container() {
    // Children outlive us only if someone else holds them; their parent link must not dangle.
    for (auto& c : _children) c->_parent.reset();
}

Graphics& Container::graphics() {
    if (!_graphics) {
        _graphics = std::make_unique<Graphics>();
        // Edits to the drawing raise this container's revision. The handler holds a plain this,
        // which fits because the container owns the Graphics.
        _graphics->setChangeHandler([this] { invalidate(); });
    }
    return *_graphics;
}

std::shared_ptr<DisplayObject> Container::addChild(std::shared_ptr<DisplayObject> child) {
    // A child already here moves to the top, index numChildren() - 1, without leaving the stage,
    // so no stage notices are sent.
    if (child && child->parent().get() == this) {
        setChildIndex(child, numChildren() - 1);
        return child;
    }
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw ArgumentError("addChild: the child is null");
    if (child.get() == this) throw ArgumentError("addChild: an object cannot be its own child");
    // Adding an ancestor would close a loop of parent links, and contains, which climbs until
    // there is no parent, might never end.
    if (auto asContainer = std::dynamic_pointer_cast<Container>(child);
        asContainer && asContainer->contains(this))
        throw ArgumentError("addChild: an object cannot be added inside itself");
    if (child->parent().get() == this) {
        // Moving one of three existing children accepts 0..2; a new child may also go in at 3, the
        // end.
        if (index < 0 || index >= numChildren())
            throw ArgumentError("addChildAt: index " + std::to_string(index) + " is out of range");
        setChildIndex(child, index);
        return child;
    }
    if (index < 0 || index > numChildren())
        throw ArgumentError("addChildAt: index " + std::to_string(index) + " is out of range");
    // Leaving the old parent runs handlers, which may put the child somewhere else again, or put this
    // container inside it: the child must end up with one parent and the tree without a cycle.
    for (int moves = 0; auto old = child->parent(); ++moves) {
        // Eight removals are allowed; if the child still has a parent after them, the call gives
        // up instead of looping for ever. A handler may even have put the child into this
        // container, in which case it is taken off here too and then inserted at the index.
        if (moves == 8) throw ArgumentError("addChild: the child keeps being moved while it is taken off");
        old->removeChild(child);
    }
    if (auto asContainer = std::dynamic_pointer_cast<Container>(child);
        asContainer && asContainer->contains(this))
        throw ArgumentError("addChild: an object cannot be added inside itself");
    // The old parent's handlers may have reshaped this container; keep the index valid.
    index = std::min(index, numChildren());
    attach(child, index);
    return child;
}

void Container::attach(const std::shared_ptr<DisplayObject>& child, int index) {
    _children.insert(_children.begin() + index, child);
    // shared_from_this needs the container to be held by a shared_ptr already, so children cannot
    // be added from its own constructor.
    child->_parent = std::static_pointer_cast<Container>(shared_from_this());
    ++_childrenRevision;
    invalidate();
    if (onStage()) notifySubtree(child, Event::ADDED_TO_STAGE, true);
}

std::shared_ptr<DisplayObject> Container::removeChild(const std::shared_ptr<DisplayObject>& child) {
    if (!child || child->parent().get() != this)
        throw ArgumentError("The supplied DisplayObject must be a child of the caller.");
    return removeChildAt(getChildIndex(child));
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren())
        throw ArgumentError("removeChildAt: index " + std::to_string(index) + " is out of range");
    // This copy keeps the child alive through the handlers and the erase, and is what finds it
    // again if its index has shifted.
    auto child = _children[static_cast<size_t>(index)];
    std::exception_ptr failure;
    try {
        if (child->onStage()) notifySubtree(child, Event::REMOVED_FROM_STAGE, true);
    } catch (...) {
        failure = std::current_exception();  // the child leaves all the same
    }
    // A handler may already have taken it off, or moved it.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) detach(static_cast<int>(it - _children.begin()));
    if (failure) std::rethrow_exception(failure);
    return child;
}

void Container::detach(int index) {
    auto child = _children[static_cast<size_t>(index)];
    _children.erase(_children.begin() + index);
    child->_parent.reset();
    ++_childrenRevision;
    invalidate();
}

// Works from the top down. A failing handler ends the loop once its own child is off, leaving
// those not yet reached attached.
void Container::removeChildren() {
    while (!_children.empty()) removeChildAt(numChildren() - 1);
}

std::shared_ptr<DisplayObject> Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw ArgumentError("getChildAt: index " + std::to_string(index) + " is out of range");
    return _children[static_cast<size_t>(index)];
}

std::shared_ptr<DisplayObject> Container::getChildByName(const std::string& name) const {
    for (const auto& c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

int Container::getChildIndex(const std::shared_ptr<DisplayObject>& child) const {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end())
        throw ArgumentError("The supplied DisplayObject must be a child of the caller.");
    return static_cast<int>(it - _children.begin());
}

void Container::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
    int from = getChildIndex(child);
    if (index < 0 || index >= numChildren())
        throw ArgumentError("setChildIndex: index " + std::to_string(index) + " is out of range");
    if (from == index) return;
    _children.erase(_children.begin() + from);
    // The index is the final position, counted after the erase: moving A to 2 in [A, B, C] leaves
    // [B, C], then gives [B, C, A].
    _children.insert(_children.begin() + index, child);
    ++_childrenRevision;
    invalidate();
}

bool Container::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent().get())
        if (o == this) return true;
    return false;
}

Rect Container::contentBounds() const {
    return _graphics ? _graphics->bounds() : Rect{};
}

// Maps each child's bounds through the child's matrix and recurses through nested containers.
// Visibility is not looked at, so hidden children count too.
Rect Container::localBounds() const {
    Rect r = contentBounds();
    for (const auto& c : _children) r = r.united(c->matrix().transformBounds(c->localBounds()));
    return r;
}

bool Container::hitTestLocal(Point local) const {
    return _graphics && _graphics->hitTest(local);
}

}  // namespace platform
