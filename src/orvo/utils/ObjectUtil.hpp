#pragma once

#include <memory>
#include <string>

#include "platform/core/Value.hpp"
#include "platform/display/DisplayObject.hpp"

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

    // A new instance of the clip's own registered class, made with no arguments; nothing of the clip's
    // state is copied. Throws platform::ArgumentError for a clip whose class is not registered.
    static std::shared_ptr<platform::DisplayObject> cloneMC(const platform::DisplayObject& clip);
    // Whether the text occurs within the qualified name of one of the object's base classes (registry).
    static bool extendsClass(const platform::Object& object, const std::string& text);
    // Whether the text occurs within the qualified name of a contract that the object's class or a base
    // implements ("IPlaceholder" matches "orvo.vellix.interfaces.IPlaceholder").
    static bool implementsInterface(const platform::Object& object, const std::string& text);
};

}  // namespace orvo::utils
