#include "orvo/enum/states/ButtonState.hpp"

namespace orvo::enum_::states {

const std::shared_ptr<ButtonState> ButtonState::UP = std::make_shared<ButtonState>(1);
const std::shared_ptr<ButtonState> ButtonState::DOWN = std::make_shared<ButtonState>(2);
const std::shared_ptr<ButtonState> ButtonState::DISABLED = std::make_shared<ButtonState>(3);

// Defined after the members (same unit, declaration order), so only their construction passes.
bool ButtonState::instantiationBlocker = false;
const bool ButtonState::sealed = (instantiationBlocker = true);

ButtonState::ButtonState(int value) : Enum(value, instantiationBlocker) {}

}  // namespace orvo::enum_::states
