#pragma once

#include <memory>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/enum/Enum.hpp"

namespace orvo::vellix::display::components::buttons::misc {

// An icon clip with one frame per icon; shows frame 1 until told which icon to show.
class ButtonIcon : public orvo::display::core::CoreMC {
public:
    ButtonIcon();

    // Shows the frame whose number is the member's value.
    void setType(const std::shared_ptr<orvo::enum_::Enum>& type);
};

}  // namespace orvo::vellix::display::components::buttons::misc
