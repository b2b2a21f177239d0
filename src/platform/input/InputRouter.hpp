#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.hpp"
#include "platform/input/TouchPhase.hpp"

namespace platform {

class DisplayObject;
class GestureRecognizer;
class Stage;

// Turns pointer and touch input in stage coordinates into pointer events on the display tree.
//  - press sends "mouseDown" to the object under the pointer (the stage when there is none);
//  - release sends "mouseUp" to the object under the pointer; "releaseOutside", without bubbling, to the
//    pressed object and to each of its ancestors that does not hold the object under the pointer,
//    innermost first (so a button hears it only when the release left the button); and "click" to the
//    pressed object when the release is on it too, otherwise to the deepest common ancestor of the two
//    unless that is the stage;
//  - moves send "mouseMove", and "mouseOut"/"mouseOver" when the object under the pointer changes.
// A finger acting as the pointer hovers only while it is down.
// The first touch point that goes down while nothing else is down acts as the pointer; every touch point
// also goes to the gesture recognisers whose target it began on.
// One router exists at a time (the host's); listeners' exceptions go to the uncaught-error handler.
class InputRouter {
public:
    explicit InputRouter(std::shared_ptr<Stage> stage);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    static InputRouter& current();  // throws Error when no host made one
    static bool exists();

    // Each throws ArgumentError for a point that is not finite, a press while pressed, a release while
    // not pressed.
    void pointerDown(Point stagePoint);
    void pointerMove(Point stagePoint);
    void pointerUp(Point stagePoint);
    // Throws ArgumentError for a point that is not finite, a touch id that is already down (Began) or
    // not down (Moved, Ended).
    void touch(int64_t id, TouchPhase phase, Point stagePoint);
    // Forgets the press and every touch without sending anything (the window lost the pointer).
    void cancelAll();

    // The object under a stage point; null when over nothing.
    std::shared_ptr<DisplayObject> hitTest(Point stagePoint) const;
    // The pointer left the window (or the finger acting as it lifted): "mouseOut" to the object under it,
    // and nothing is under the pointer until it moves or presses again.
    void pointerLeave();
    // Re-runs the hover test at the last pointer position, for trees that moved under a still pointer;
    // nothing to do when no display change came since the last test.
    void refreshHover();

    bool pointerIsDown() const { return _down; }
    Point pointerStagePosition() const { return _position; }
    // The last pointer position in `space`'s coordinates; throws ArgumentError when `space` is squashed
    // to no area.
    Point pointerPosition(const DisplayObject& space) const;
    // Whether the object under the pointer or one of its ancestors asks for the hand cursor.
    bool handCursor() const;
    bool touchIsDown(int64_t id) const { return _touches.count(id) != 0; }

    // Gesture recognisers are held weakly; a disposed or freed one is dropped.
    void addGesture(const std::shared_ptr<GestureRecognizer>& gesture);

private:
    std::shared_ptr<DisplayObject> targetAt(Point p) const;  // the stage when over nothing
    void dispatch(const std::shared_ptr<DisplayObject>& target, const char* type, Point stagePoint,
                  bool bubbles = true);
    void updateHover(Point p);
    void touchGestures(int64_t id, TouchPhase phase, Point p, const std::shared_ptr<DisplayObject>& over);
    static void requireFinite(Point p, const char* what);

    std::shared_ptr<Stage> _stage;
    bool _down = false;
    Point _position;
    std::weak_ptr<DisplayObject> _pressTarget;
    std::weak_ptr<DisplayObject> _hover;
    bool _away = true;            // no pointer over the stage yet, or it left
    uint64_t _hoverTestedAt = 0;  // DisplayChanges::count() at the last hover test
    std::map<int64_t, Point> _touches;
    std::optional<int64_t> _primaryTouch;
    std::vector<std::weak_ptr<GestureRecognizer>> _gestures;
};

}  // namespace platform
