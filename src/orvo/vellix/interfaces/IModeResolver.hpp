#pragma once

#include <memory>

#include "orvo/display/behaviours/interfaces/IModeBehaviour.hpp"
#include "platform/core/Value.hpp"

namespace orvo::vellix::interfaces {

// Picks the look that fits some data; the title bar hands it its content movie's path.
class IModeResolver {
public:
    virtual ~IModeResolver() = default;
    virtual std::shared_ptr<orvo::display::behaviours::interfaces::IModeBehaviour> resolveModeFromData(
        const platform::Value& data) = 0;
};

}  // namespace orvo::vellix::interfaces
