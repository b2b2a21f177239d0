#pragma once

#include "orvo/display/behaviours/mode/Mode.hpp"

namespace vu::tamble::display::titlebar::modes {

// A dictionary page: its letter pair over the section name.
class ModePictureDictionary : public orvo::display::behaviours::mode::Mode {
public:
    explicit ModePictureDictionary(const std::shared_ptr<platform::DisplayObject>& owner = nullptr)
        : Mode(owner) {}

    void apply() override;
};

}  // namespace vu::tamble::display::titlebar::modes
