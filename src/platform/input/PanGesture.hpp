#pragma once

#include "platform/input/GestureRecognizer.hpp"

namespace platform {

// A drag with one or two fingers, followed by the centre of the followed points. It begins once that
// centre has travelled SLOP stage pixels from where it went down, so a tap never pans; the began report
// carries that whole travel, later reports the movement since the previous one. A second finger going
// down or lifting moves the centre without moving the content: no jump is reported. It ends when the
// last followed finger lifts.
class PanGesture final : public GestureRecognizer {
public:
    static constexpr double SLOP = 10;

    explicit PanGesture(const std::shared_ptr<DisplayObject>& target) : GestureRecognizer(target) {}

private:
    void pointAdded() override { _last = centroid(touches()); }
    void pointMoved() override;
    void pointRemoved() override;
    void clearState() override { _pending = _last = Point{}; }

    Point _last;     // the centre at the previous report (or when the set of points changed)
    Point _pending;  // travel before the pan began
};

}  // namespace platform
