#pragma once

#include <string>

#include "platform/display/Geometry.hpp"
#include "platform/events/Event.hpp"

namespace platform {

// A pointer notice (mouse, or the primary touch acting as the mouse). All but "releaseOutside" bubble. The
// local point is in the target's own coordinates, whichever listener along the path reads it.
class PointerEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";

    PointerEvent(std::string type, Point local, Point stage, bool buttonDown, bool bubbles = true)
        : Event(std::move(type), bubbles), _local(local), _stage(stage), _buttonDown(buttonDown) {}

    double localX() const { return _local.x; }
    double localY() const { return _local.y; }
    double stageX() const { return _stage.x; }
    double stageY() const { return _stage.y; }
    Point localPoint() const { return _local; }
    Point stagePoint() const { return _stage; }
    bool buttonDown() const { return _buttonDown; }

private:
    Point _local;
    Point _stage;
    bool _buttonDown;
};

}  // namespace platform
