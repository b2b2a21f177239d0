#pragma once

#include <memory>

#include "orvo/enum/states/ButtonState.hpp"

namespace orvo::interfaces {

// A button with a look per state: up, down or disabled.
class IButton {
public:
    virtual ~IButton() = default;
    // None until the button first reaches the stage.
    virtual std::shared_ptr<enum_::states::ButtonState> state() const = 0;
    virtual void setState(const std::shared_ptr<enum_::states::ButtonState>& state) = 0;
    virtual bool isToggle() const = 0;
};

}  // namespace orvo::interfaces
