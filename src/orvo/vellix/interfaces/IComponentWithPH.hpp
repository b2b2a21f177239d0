#pragma once

#include "orvo/vellix/interfaces/ILibraryComponent.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/Geometry.hpp"

namespace orvo::vellix::interfaces {

// What a placeholder hands every component it places: its place and size, then the component params.
class IComponentWithPH : public virtual ILibraryComponent {
public:
    virtual void setBounds(const platform::Rect& bounds) = 0;
    // `params` is a record of property values by name, or null.
    virtual void initWithParams(const platform::Value& params) = 0;
};

}  // namespace orvo::vellix::interfaces
