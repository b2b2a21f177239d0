/*
 * Reports the changing distance between two followed points as scale factors, each the current
 * distance divided by the one stored in _last.
 */
#include "platform/input/PinchGesture.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input/GestureEvent.hpp"

namespace platform {

namespace {
constexpr double kMinDistance = 1;
}

double PinchGesture::distance() const {
    const auto& t = touches();
    return std::max(kMinDistance, std::hypot(t[1].point.x - t[0].point.x, t[1].point.y - t[0].point.y));
}

void PinchGesture::pointAdded() {
    if (touches().size() != 2) return;
    _start = _last = distance();
    _centre = centroid(touches());
}

void PinchGesture::pointMoved() {
    if (touches().size() != 2) return;
    double d = distance();
    Point c = centroid(touches());
    if (!active()) {
        if (std::abs(d - _start) < SLOP) return;
        setActive(true);
        // _last still holds the distance set by pointAdded, so fingers going from 100 to 112 apart
        // begin with a factor of 1.12.
        double scale = d / _last;
        _last = d;
        _centre = c;
        report(GestureEvent::GESTURE_BEGAN, scale, c, 0, 0);
        return;
    }
    if (d == _last && c == _centre) return;
    double scale = d / _last;
    _last = d;
    _centre = c;
    report(GestureEvent::GESTURE_CHANGED, scale, c, 0, 0);
}

void PinchGesture::pointRemoved() {
    // One finger left of the pair: the pinch is over; a new second finger starts a new one.
    bool wasActive = active();
    setActive(false);
    Point c = _centre;
    // This zeroes _last, the divisor in pointMoved. With one finger left, the size check there
    // returns first, and pointAdded sets _last again for the next pair.
    clearState();
    if (wasActive) report(GestureEvent::GESTURE_ENDED, 1, c, 0, 0);
}

}  // namespace platform
