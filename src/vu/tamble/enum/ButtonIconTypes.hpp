#pragma once

#include <memory>

#include "orvo/enum/Enum.hpp"

namespace vu::tamble::enum_ {

// The icons a button with an icon can show: each member is the frame of the icon clip that draws it.
class ButtonIconTypes final : public orvo::enum_::Enum {
public:
    static const std::shared_ptr<ButtonIconTypes> TICK;
    static const std::shared_ptr<ButtonIconTypes> RETURN;

    // Only the members above are ever made; any later construction throws.
    explicit ButtonIconTypes(int value);

private:
    static bool instantiationBlocker;
    static const bool sealed;
};

}  // namespace vu::tamble::enum_
