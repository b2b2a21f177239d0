#include "vu/tamble/enum/ButtonIconTypes.hpp"

namespace vu::tamble::enum_ {

const std::shared_ptr<ButtonIconTypes> ButtonIconTypes::TICK = std::make_shared<ButtonIconTypes>(1);
const std::shared_ptr<ButtonIconTypes> ButtonIconTypes::RETURN = std::make_shared<ButtonIconTypes>(2);

// Defined after the members (same unit, declaration order), so only their construction passes.
bool ButtonIconTypes::instantiationBlocker = false;
const bool ButtonIconTypes::sealed = (instantiationBlocker = true);

ButtonIconTypes::ButtonIconTypes(int value) : Enum(value, instantiationBlocker) {}

}  // namespace vu::tamble::enum_
