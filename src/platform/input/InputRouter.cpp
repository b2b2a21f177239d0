/*
 * Turns mouse and finger input into pointer events on display objects and offers touches to the
 * gestures. Targets come from a hit test with the stage as fallback. Presses, moves and releases
 * run updateHover() before their own event, so out and over events come first. A finger that lands
 * while no other is down and the pointer is free drives that same pointer, through pointerDown(),
 * pointerMove() and pointerUp(). Each press needs its release before the next press.
 */
#include "platform/input/InputRouter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/DisplayChanges.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/GestureRecognizer.hpp"
#include "platform/input/HitTest.hpp"
#include "platform/input/PointerEvent.hpp"

namespace platform {

namespace {

InputRouter* g_current = nullptr;

bool insideOrSelf(const DisplayObject& outer, const DisplayObject* inner) {
    if (inner == &outer) return true;
    auto container = dynamic_cast<const Container*>(&outer);
    return container && container->contains(inner);
}

// The nearest object that holds both (either may hold the other); null when they share no tree.
std::shared_ptr<DisplayObject> commonAncestor(const std::shared_ptr<DisplayObject>& a,
                                              const std::shared_ptr<DisplayObject>& b) {
    for (std::shared_ptr<DisplayObject> up = a; up; up = up->parent())
        if (insideOrSelf(*up, b.get())) return up;
    return nullptr;
}

Point localOf(const DisplayObject& object, Point stagePoint) {
    Matrix m = object.concatenatedMatrix();
    // An object scaled to nothing has no inverse; its event is still sent, with the default point
    // as local position.
    return m.invertible() ? m.inverted().apply(stagePoint) : Point{};
}

}  // namespace

InputRouter::InputRouter(std::shared_ptr<Stage> stage) : _stage(std::move(stage)) {
    if (!_stage) throw ArgumentError("an input router needs a stage");
    if (g_current) throw Error("an input router already exists");
    g_current = this;
}

InputRouter::~InputRouter() {
    if (g_current == this) g_current = nullptr;
}

InputRouter& InputRouter::current() {
    if (!g_current) throw Error("no input router: create a host first");
    return *g_current;
}

bool InputRouter::exists() {
    return g_current != nullptr;
}

void InputRouter::requireFinite(Point p, const char* what) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        throw ArgumentError(std::string(what) + ": the point must have finite coordinates");
}

std::shared_ptr<DisplayObject> InputRouter::hitTest(Point p) const {
    return HitTest::target(*_stage, p);
}

std::shared_ptr<DisplayObject> InputRouter::targetAt(Point p) const {
    auto hit = hitTest(p);
    return hit ? hit : std::static_pointer_cast<DisplayObject>(_stage);
}

void InputRouter::dispatch(const std::shared_ptr<DisplayObject>& target, const char* type, Point p,
                           bool bubbles) {
    if (!target) return;
    // The event takes _down as it stands, so callers set it first: a press reports the pointer
    // down, a release reports it up.
    PointerEvent event(type, localOf(*target, p), p, _down, bubbles);
    auto run = [&] { target->dispatchEvent(event); };
    if (Runtime::exists())
        Runtime::current().scheduler().guard(run);
    else
        run();
}

void InputRouter::updateHover(Point p) {
    _away = false;
    // Taken before the over and out handlers run: what they change is tested again on the next refresh.
    _hoverTestedAt = DisplayChanges::count();
    auto over = targetAt(p);
    auto previous = _hover.lock();
    if (over == previous) return;
    // Stored before the events go out, so a handler that moves the pointer again compares against
    // the new target.
    _hover = over;
    if (previous) dispatch(previous, PointerEvent::MOUSE_OUT, p);
    dispatch(over, PointerEvent::MOUSE_OVER, p);
}

void InputRouter::pointerDown(Point p) {
    requireFinite(p, "pointer press");
    if (_down) throw ArgumentError("pointer press: the pointer is already pressed");
    _position = p;
    updateHover(p);
    // Tested again because the out and over handlers may have changed the tree.
    auto target = targetAt(p);
    _down = true;
    _pressTarget = target;
    dispatch(target, PointerEvent::MOUSE_DOWN, p);
}

void InputRouter::pointerMove(Point p) {
    requireFinite(p, "pointer move");
    _position = p;
    updateHover(p);
    dispatch(targetAt(p), PointerEvent::MOUSE_MOVE, p);
}

void InputRouter::pointerUp(Point p) {
    requireFinite(p, "pointer release");
    if (!_down) throw ArgumentError("pointer release: the pointer is not pressed");
    _position = p;
    auto released = targetAt(p);
    auto pressed = _pressTarget.lock();
    _down = false;
    _pressTarget.reset();

    // Decided before anything is sent, so listeners that reshape the tree do not change the outcome.
    std::shared_ptr<DisplayObject> common = pressed ? commonAncestor(pressed, released) : nullptr;
    std::vector<std::shared_ptr<DisplayObject>> outside;  // pressed and its ancestors the release left
    if (pressed) {
        // Press on A, release on its sibling B, both inside C: only A was left and gets
        // RELEASE_OUTSIDE, and C gets the click. If the pressed object was taken out of the tree,
        // its whole remaining chain counts as left and nothing is clicked.
        for (auto o = pressed; o && o != common; o = o->parent()) outside.push_back(o);
    }
    std::shared_ptr<DisplayObject> clicked;
    // The stage is clicked only when press and release both hit it directly, not when it is merely
    // the object holding both.
    if (pressed && pressed == released)
        clicked = pressed;
    else if (common && common != _stage)
        clicked = common;

    updateHover(p);
    dispatch(released, PointerEvent::MOUSE_UP, p);
    // Sent without bubbling, since each ancestor that was left is in the list itself.
    for (const auto& o : outside) dispatch(o, PointerEvent::RELEASE_OUTSIDE, p, false);
    if (clicked) dispatch(clicked, PointerEvent::CLICK, p);
}

void InputRouter::touch(int64_t id, TouchPhase phase, Point p) {
    requireFinite(p, "touch");
    std::string name = "touch point " + std::to_string(id);
    bool known = _touches.count(id) != 0;
    if (phase == TouchPhase::Began && known) throw ArgumentError(name + " is already down");
    if (phase != TouchPhase::Began && !known) throw ArgumentError(name + " is not down");

    std::shared_ptr<DisplayObject> over;
    switch (phase) {
        case TouchPhase::Began:
            // When this finger lifts, others still down do not take over the pointer.
            if (_touches.empty() && !_down) _primaryTouch = id;
            _touches[id] = p;
            // Taken before the press handlers run, so gestures are matched to what the finger
            // landed on.
            over = targetAt(p);
            if (_primaryTouch == id) pointerDown(p);
            break;
        case TouchPhase::Moved:
            _touches[id] = p;
            if (_primaryTouch == id) pointerMove(p);
            break;
        case TouchPhase::Ended:
            _touches.erase(id);
            if (_primaryTouch == id) {
                _primaryTouch.reset();
                if (_down) pointerUp(p);
                pointerLeave();  // a lifted finger hovers over nothing
            }
            break;
    }
    touchGestures(id, phase, p, over);
}

void InputRouter::touchGestures(int64_t id, TouchPhase phase, Point p,
                                const std::shared_ptr<DisplayObject>& over) {
    std::erase_if(_gestures, [](const auto& weak) {
        auto g = weak.lock();
        return !g || g->disposed();
    });
    // A copy, since a listener may add gestures during the loop; one added now first sees the next
    // touch. An earlier gesture's listener may also dispose a later one, hence the second check.
    auto snapshot = _gestures;
    for (const auto& weak : snapshot) {
        auto gesture = weak.lock();
        if (!gesture || gesture->disposed()) continue;
        auto run = [&] {
            if (phase == TouchPhase::Began) {
                auto target = gesture->target();
                // Only a new touch is tested against the target; moves and lifts go to each live
                // gesture, which ignores ids it does not follow.
                if (target && over && (target == _stage || insideOrSelf(*target, over.get())))
                    gesture->touchBegan(id, p);
            } else if (phase == TouchPhase::Moved) {
                gesture->touchMoved(id, p);
            } else {
                gesture->touchEnded(id, p);
            }
        };
        if (Runtime::exists())
            Runtime::current().scheduler().guard(run);
        else
            run();
    }
}

// Sends no release or click, and the hover stays. A finger still down becomes unknown, so its next
// Moved or Ended makes touch() throw.
void InputRouter::cancelAll() {
    _down = false;
    _pressTarget.reset();
    _touches.clear();
    _primaryTouch.reset();
    for (const auto& weak : _gestures)
        if (auto g = weak.lock()) g->reset();
}

void InputRouter::pointerLeave() {
    if (_away) return;
    // Makes a second leave do nothing and holds refreshHover() back until updateHover() runs
    // again.
    _away = true;
    auto previous = _hover.lock();
    _hover.reset();
    if (previous) dispatch(previous, PointerEvent::MOUSE_OUT, _position);
}

// Serves objects that move under a resting pointer: the hit test is repeated only when the display
// change count differs from the one at the last test.
void InputRouter::refreshHover() {
    if (_away || DisplayChanges::count() == _hoverTestedAt) return;
    updateHover(_position);
}

Point InputRouter::pointerPosition(const DisplayObject& space) const {
    Matrix m = space.concatenatedMatrix();
    if (!m.invertible()) throw ArgumentError("pointer position: the object has no area to measure in");
    return m.inverted().apply(_position);
}

bool InputRouter::handCursor() const {
    for (auto o = _hover.lock(); o; o = o->parent())
        if (o->handCursor()) return true;
    return false;
}

// Gestures are held weakly, so the caller keeps them alive; adding one twice has no effect.
void InputRouter::addGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    if (!gesture) throw ArgumentError("addGesture: the gesture is null");
    for (const auto& weak : _gestures)
        if (weak.lock() == gesture) return;
    _gestures.push_back(gesture);
}

}  // namespace platform
