#pragma once

#include <memory>

#include "orvo/display/behaviours/interfaces/IModeBehaviour.hpp"

namespace orvo::display::behaviours::interfaces {

// Something that switches between looks given as mode objects.
class IModable {
public:
    virtual ~IModable() = default;
    virtual void setMode(const std::shared_ptr<IModeBehaviour>& mode) = 0;
};

}  // namespace orvo::display::behaviours::interfaces
