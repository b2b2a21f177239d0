#pragma once

#include <string>

#include "platform/core/Value.hpp"

namespace orvo::utils {

// Reflection and copying helpers.
class ObjectUtil {
public:
    ObjectUtil() = delete;

    // A deep copy of the value's lists and records; objects it refers to are shared, not copied.
    static platform::Value cloneObject(const platform::Value& object) { return object; }
    // The element class named inside a typed list's qualified type name ("Vector.<a.b.C>" gives "a.b.C");
    // empty when the name holds no element type.
    static std::string getTypeOfVector(const std::string& listTypeName);
};

}  // namespace orvo::utils
