#pragma once

#include <cstdint>

#include "platform/display/Geometry.hpp"
#include "platform/input/TouchPhase.hpp"

namespace platform {

class InputRouter;

// Input as a window reports it (mouse in window points, fingers as fractions of the window), brought onto
// the stage through the letterbox and handed to the input router. It keeps the mouse and the fingers from
// tripping over each other: a mouse press while a finger holds the pointer is dropped, and only a release
// of a press the mouse made reaches the router. Input the router refuses is logged and dropped, so a
// window system's odd sequences never stop the loop.
class WindowInput {
public:
    explicit WindowInput(InputRouter& router) : _router(router) {}

    void setWindowSize(double width, double height);
    Point toStage(Point window) const;

    void mouseMoved(Point window);
    void mousePressed(Point window);  // the primary button only
    void mouseReleased(Point window);
    void mouseLeft();
    void finger(int64_t id, TouchPhase phase, double fractionX, double fractionY);

    // Whether any pointer was seen over the window, so hover tracking is worth refreshing.
    bool sawPointer() const { return _sawPointer; }

private:
    template <class Fn>
    void deliver(const char* what, Fn fn);

    InputRouter& _router;
    double _width = 1024, _height = 768;
    bool _mouseDown = false;
    bool _sawPointer = false;
};

}  // namespace platform
