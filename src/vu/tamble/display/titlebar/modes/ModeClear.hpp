#pragma once

#include "orvo/display/behaviours/mode/Mode.hpp"

namespace vu::tamble::display::titlebar::modes {

// The empty bar, for movies without a title.
class ModeClear : public orvo::display::behaviours::mode::Mode {
public:
    explicit ModeClear(const std::shared_ptr<platform::DisplayObject>& owner = nullptr) : Mode(owner) {}

    void apply() override;
};

}  // namespace vu::tamble::display::titlebar::modes
