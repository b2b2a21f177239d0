#pragma once

#include <memory>

#include "orvo/enum/Enum.hpp"

namespace orvo::enum_::states {

// A button's look: each member is the frame the button shows.
class ButtonState final : public Enum {
public:
    static const std::shared_ptr<ButtonState> UP;
    static const std::shared_ptr<ButtonState> DOWN;
    static const std::shared_ptr<ButtonState> DISABLED;

    // Only the members above are ever made; any later construction throws.
    explicit ButtonState(int value);

private:
    static bool instantiationBlocker;
    static const bool sealed;
};

}  // namespace orvo::enum_::states
