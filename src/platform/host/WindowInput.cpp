#include "platform/host/WindowInput.hpp"

#include <exception>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Letterbox.hpp"
#include "platform/input/InputRouter.hpp"

namespace platform {

void WindowInput::setWindowSize(double width, double height) {
    _width = width;
    _height = height;
}

Point WindowInput::toStage(Point window) const {
    return Letterbox(_width, _height, Stage::STAGE_WIDTH, Stage::STAGE_HEIGHT).toStage(window);
}

template <class Fn>
void WindowInput::deliver(const char* what, Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::warning(std::string(what) + " dropped: " + e.what());
    }
}

void WindowInput::mouseMoved(Point window) {
    _sawPointer = true;
    deliver("pointer move", [&] { _router.pointerMove(toStage(window)); });
}

void WindowInput::mousePressed(Point window) {
    _sawPointer = true;
    if (_router.pointerIsDown()) return;  // a finger holds the pointer
    _mouseDown = true;
    deliver("pointer press", [&] { _router.pointerDown(toStage(window)); });
}

void WindowInput::mouseReleased(Point window) {
    if (!_mouseDown) return;
    _mouseDown = false;
    if (!_router.pointerIsDown()) return;
    deliver("pointer release", [&] { _router.pointerUp(toStage(window)); });
}

void WindowInput::mouseLeft() {
    // A held button keeps the pointer: its release still comes, wherever it happens.
    if (!_mouseDown) _router.pointerLeave();
}

void WindowInput::finger(int64_t id, TouchPhase phase, double fx, double fy) {
    _sawPointer = true;
    Point p = toStage({fx * _width, fy * _height});
    bool down = _router.touchIsDown(id);
    // A window system may repeat or lose a finger's events; keep each finger's life well-formed.
    if ((phase == TouchPhase::Began) == down) return;
    deliver("touch", [&] { _router.touch(id, phase, p); });
}

}  // namespace platform
