#pragma once

#include "orvo/vellix/library/PlaceholderSettings.hpp"
#include "platform/core/Value.hpp"

namespace orvo::vellix::interfaces {

// The one call of every placeholder script.
class IPlaceholder {
public:
    virtual ~IPlaceholder() = default;
    // `componentParams` is a record of the component's property values by name, or null.
    virtual void setup(const library::PlaceholderSettings& settings,
                       const platform::Value& componentParams = nullptr) = 0;
};

}  // namespace orvo::vellix::interfaces
