#pragma once

#include "orvo/display/behaviours/mode/Mode.hpp"

namespace vu::tamble::display::titlebar::modes {

// The Storytime look, drawn in the artwork.
class ModeStorytime : public orvo::display::behaviours::mode::Mode {
public:
    explicit ModeStorytime(const std::shared_ptr<platform::DisplayObject>& owner = nullptr) : Mode(owner) {}

    void apply() override;
};

}  // namespace vu::tamble::display::titlebar::modes
