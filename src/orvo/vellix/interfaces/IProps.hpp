#pragma once

#include <string>

#include "platform/core/Value.hpp"

namespace orvo::vellix::interfaces {

// A settings object: values found by exactly their setting name. An unknown name, and a write to a fixed
// setting, throw.
class IProps {
public:
    virtual ~IProps() = default;
    virtual platform::Value getProp(const std::string& name) const = 0;
    virtual void setProp(const std::string& name, platform::Value value) = 0;
};

}  // namespace orvo::vellix::interfaces
