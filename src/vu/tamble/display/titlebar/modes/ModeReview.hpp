#pragma once

#include "orvo/display/behaviours/mode/Mode.hpp"

namespace vu::tamble::display::titlebar::modes {

// A review movie: "Review " + its digit + its letters, on one line.
class ModeReview : public orvo::display::behaviours::mode::Mode {
public:
    explicit ModeReview(const std::shared_ptr<platform::DisplayObject>& owner = nullptr) : Mode(owner) {}

    void apply() override;
};

}  // namespace vu::tamble::display::titlebar::modes
