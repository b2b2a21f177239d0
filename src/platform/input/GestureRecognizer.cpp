/*
 * Keeps up to two followed touch points and turns begin, move and end calls into the hooks of a
 * concrete recogniser, which sends its events through report(). The list is updated before a hook
 * runs, so the hook reads the new state from touches(). After dispose(), touches are ignored,
 * though a point that is not finite still throws.
 */
#include "platform/input/GestureRecognizer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Error.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/input/GestureEvent.hpp"

namespace platform {

namespace {
constexpr size_t kMaxTouches = 2;
}

GestureRecognizer::GestureRecognizer(const std::shared_ptr<DisplayObject>& target) : _target(target) {
    if (!target) throw ArgumentError("a gesture needs a target");
}

void GestureRecognizer::requireFinite(Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        throw ArgumentError("gesture touch: the point must have finite coordinates");
}

// The mean of the points: (0, 0) and (10, 20) give (5, 10). An empty list returns early, which
// avoids dividing by zero.
Point GestureRecognizer::centroid(const std::vector<TouchPoint>& touches) {
    Point c;
    if (touches.empty()) return c;
    for (const auto& t : touches) c.x += t.point.x, c.y += t.point.y;
    double n = static_cast<double>(touches.size());
    return {c.x / n, c.y / n};
}

void GestureRecognizer::touchBegan(int64_t id, Point p) {
    requireFinite(p);
    if (_disposed) return;
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const auto& t) { return t.id == id; });
    if (it != _touches.end())
        throw ArgumentError("gesture touch: point " + std::to_string(id) + " is already down");
    // A point turned away here is not picked up later, even after a followed one lifts.
    if (_touches.size() >= kMaxTouches) return;
    _touches.push_back({id, p});
    pointAdded();
}

void GestureRecognizer::touchMoved(int64_t id, Point p) {
    requireFinite(p);
    if (_disposed) return;
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const auto& t) { return t.id == id; });
    // A repeated position is dropped, so pointMoved() runs only for a real change.
    if (it == _touches.end() || it->point == p) return;
    it->point = p;
    pointMoved();
}

void GestureRecognizer::touchEnded(int64_t id, Point p) {
    requireFinite(p);
    if (_disposed) return;
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const auto& t) { return t.id == id; });
    if (it == _touches.end()) return;
    // Where the finger left counts as its last move.
    if (it->point != p) {
        it->point = p;
        pointMoved();
        // Searched again because a listener run from pointMoved() may have changed the list,
        // leaving the old iterator invalid.
        it = std::find_if(_touches.begin(), _touches.end(), [id](const auto& t) { return t.id == id; });
        if (it == _touches.end()) return;  // a listener reset us
    }
    _touches.erase(it);
    pointRemoved();
}

void GestureRecognizer::report(const char* type, double scale, Point centre, double dx, double dy) {
    GestureEvent event(type, scale, centre, dx, dy);
    dispatchEvent(event);
}

void GestureRecognizer::reset() {
    _touches.clear();
    _active = false;
    clearState();
}

void GestureRecognizer::dispose() {
    reset();
    _disposed = true;
    _target.reset();
    removeAllEventListeners();
}

}  // namespace platform
