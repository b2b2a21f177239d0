#pragma once

#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/interfaces/IButton.hpp"

namespace orvo::vellix::interfaces {

// A button of the bar: a button that shows and hides itself through its behaviour.
class IButtonBarButton : public virtual orvo::display::behaviours::interfaces::IAnimatable,
                         public virtual orvo::interfaces::IButton {};

}  // namespace orvo::vellix::interfaces
