#pragma once

#include "orvo/display/behaviours/mode/Mode.hpp"

namespace vu::tamble::display::titlebar::modes {

// The section over the folder below it ("Unit 3" over "Lesson 2", "Games" over "Unit 11").
class ModeUnitLesson : public orvo::display::behaviours::mode::Mode {
public:
    explicit ModeUnitLesson(const std::shared_ptr<platform::DisplayObject>& owner = nullptr) : Mode(owner) {}

    void apply() override;
};

}  // namespace vu::tamble::display::titlebar::modes
