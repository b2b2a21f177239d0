#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/interfaces/IComponentWithPH.hpp"
#include "platform/display/DisplayObject.hpp"

namespace orvo::vellix::interfaces {

// A placed component that takes over its placeholder's children.
class IControllerWithPH : public virtual IComponentWithPH {
public:
    // The children in their stacking order, bottom first.
    virtual void addChildren(const std::vector<std::shared_ptr<platform::DisplayObject>>& children) = 0;
};

}  // namespace orvo::vellix::interfaces
