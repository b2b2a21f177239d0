#pragma once

#include <memory>

#include "platform/core/Value.hpp"

namespace platform {
class DisplayObject;
}

namespace orvo::display::behaviours::interfaces {

// One look of an object: applied to its owner, optionally showing some data.
class IModeBehaviour {
public:
    virtual ~IModeBehaviour() = default;
    virtual void apply() = 0;
    virtual void setOwner(const std::shared_ptr<platform::DisplayObject>& owner) = 0;
    virtual void setData(const platform::Value& data) = 0;
};

}  // namespace orvo::display::behaviours::interfaces
