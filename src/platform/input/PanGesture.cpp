/*
 * Reports a pan from the movement of the followed points' centroid, gathering travel in _pending
 * until its length reaches SLOP and sending plain differences from then on.
 */
#include "platform/input/PanGesture.hpp"

#include <cmath>

#include "platform/input/GestureEvent.hpp"

namespace platform {

void PanGesture::pointMoved() {
    Point c = centroid(touches());
    double dx = c.x - _last.x, dy = c.y - _last.y;
    _last = c;
    if (!active()) {
        _pending.x += dx;
        _pending.y += dy;
        // This measures net travel: 6 right and then 6 back left counts as 0, not 12.
        if (std::hypot(_pending.x, _pending.y) < SLOP) return;
        setActive(true);
        Point travel = _pending;
        _pending = Point{};
        report(GestureEvent::GESTURE_BEGAN, 1, c, travel.x, travel.y);
        return;
    }
    if (dx != 0 || dy != 0) report(GestureEvent::GESTURE_CHANGED, 1, c, dx, dy);
}

void PanGesture::pointRemoved() {
    if (!touches().empty()) {
        _last = centroid(touches());
        return;
    }
    bool wasActive = active();
    setActive(false);
    // clearState zeroes _last, so the ended report needs this copy.
    Point c = _last;
    clearState();
    if (wasActive) report(GestureEvent::GESTURE_ENDED, 1, c, 0, 0);
}

}  // namespace platform
