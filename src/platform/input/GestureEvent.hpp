#pragma once

#include <string>

#include "platform/display/Geometry.hpp"
#include "platform/events/Event.hpp"

namespace platform {

// A report from a gesture recogniser, sent on the recogniser itself. Every figure is relative to the
// previous report, so a listener applies each one as it comes: a pinch's scale factor multiplies the
// current scale, a pan's dx and dy add to the current position. A pan reports scale 1; a pinch reports
// dx = dy = 0 and its centre; an ended report carries no change.
class GestureEvent : public Event {
public:
    static constexpr const char* GESTURE_BEGAN = "gestureBegan";
    static constexpr const char* GESTURE_CHANGED = "gestureChanged";
    static constexpr const char* GESTURE_ENDED = "gestureEnded";

    GestureEvent(std::string type, double scale, Point centre, double dx, double dy)
        : Event(std::move(type)), _scale(scale), _centre(centre), _dx(dx), _dy(dy) {}

    double scale() const { return _scale; }
    Point centre() const { return _centre; }  // stage coordinates
    double dx() const { return _dx; }
    double dy() const { return _dy; }

private:
    double _scale;
    Point _centre;
    double _dx;
    double _dy;
};

}  // namespace platform
