#pragma once

#include "orvo/display/behaviours/mode/Mode.hpp"

namespace vu::tamble::display::titlebar::modes {

// A unit root: the unit's name over an empty second line.
class ModeUnit : public orvo::display::behaviours::mode::Mode {
public:
    explicit ModeUnit(const std::shared_ptr<platform::DisplayObject>& owner = nullptr) : Mode(owner) {}

    void apply() override;
};

}  // namespace vu::tamble::display::titlebar::modes
