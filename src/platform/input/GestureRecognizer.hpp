#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Geometry.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform {

class DisplayObject;

// Recognises one gesture from touch points in stage coordinates and reports it as "gestureBegan",
// "gestureChanged" and "gestureEnded" events on itself. It follows at most the first two touch points
// that began on its target; others are ignored. Several recognisers may share a target and run together:
// each sees every touch point. The input router feeds it (add it with InputRouter::addGesture); tests may
// feed it directly.
class GestureRecognizer : public EventDispatcher {
public:
    explicit GestureRecognizer(const std::shared_ptr<DisplayObject>& target);

    std::shared_ptr<DisplayObject> target() const { return _target.lock(); }
    // Between a began report and its ended report.
    bool active() const { return _active; }
    // Drops the gesture in progress without an ended report; touch points still down are ignored from now.
    void reset();
    // Resets, lets go of the target and the listeners; later touches are ignored.
    void dispose();
    bool disposed() const { return _disposed; }

    // Throw ArgumentError for a point that is not finite, or a touch id that is already followed (Began).
    void touchBegan(int64_t id, Point stagePoint);
    void touchMoved(int64_t id, Point stagePoint);  // ids not followed are ignored
    void touchEnded(int64_t id, Point stagePoint);

protected:
    struct TouchPoint {
        int64_t id;
        Point point;
    };
    const std::vector<TouchPoint>& touches() const { return _touches; }
    static Point centroid(const std::vector<TouchPoint>& touches);

    // Called after the followed set gained a point, after a followed point moved, and after one was
    // lifted (it is already gone from touches()).
    virtual void pointAdded() = 0;
    virtual void pointMoved() = 0;
    virtual void pointRemoved() = 0;
    virtual void clearState() = 0;

    void report(const char* type, double scale, Point centre, double dx, double dy);
    void setActive(bool v) { _active = v; }

private:
    static void requireFinite(Point p);

    std::weak_ptr<DisplayObject> _target;
    std::vector<TouchPoint> _touches;
    bool _active = false;
    bool _disposed = false;
};

}  // namespace platform
