#pragma once

#include <cstdint>

#include "orvo/interfaces/ICoreMC.hpp"

namespace vu::tamble::interfaces {

// A palette button: it carries one colour and is switched on and off by its palette.
class IColorButton : public virtual orvo::interfaces::ICoreMC {
public:
    virtual uint32_t color() const = 0;
    virtual void setColor(uint32_t color) = 0;
};

}  // namespace vu::tamble::interfaces
