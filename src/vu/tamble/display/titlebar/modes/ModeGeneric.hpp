#pragma once

#include "orvo/display/behaviours/mode/Mode.hpp"

namespace vu::tamble::display::titlebar::modes {

// A one-line title: the mode's data.
class ModeGeneric : public orvo::display::behaviours::mode::Mode {
public:
    explicit ModeGeneric(const std::shared_ptr<platform::DisplayObject>& owner = nullptr) : Mode(owner) {}

    void apply() override;
};

}  // namespace vu::tamble::display::titlebar::modes
