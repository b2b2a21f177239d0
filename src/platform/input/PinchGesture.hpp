#pragma once

#include "platform/input/GestureRecognizer.hpp"

namespace platform {

// Two fingers moving apart or together. It begins once their distance has changed by SLOP stage pixels
// since the second finger went down; the began report carries the scale factor since then, later reports
// the factor since the previous one, each with the centre between the fingers. Moving both fingers
// without changing their distance reports a factor of 1 with the new centre. It ends when either lifts.
// Distances below one pixel count as one, so a factor is never infinite or zero.
class PinchGesture final : public GestureRecognizer {
public:
    static constexpr double SLOP = 10;

    explicit PinchGesture(const std::shared_ptr<DisplayObject>& target) : GestureRecognizer(target) {}

private:
    void pointAdded() override;
    void pointMoved() override;
    void pointRemoved() override;
    void clearState() override { _start = _last = 0; }
    double distance() const;

    double _start = 0;  // distance when the second finger went down
    double _last = 0;   // distance at the previous report
    Point _centre;
};

}  // namespace platform
