#pragma once

#include <memory>
#include <string>

namespace platform {

// Root of everything a Value can refer to and the registry can make. Always held by shared_ptr.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Qualified class name, set by the class registry when it makes the object; empty for plain objects.
    const std::string& qualifiedClassName() const { return _qualifiedClassName; }
    void setQualifiedClassName(std::string name) { _qualifiedClassName = std::move(name); }

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    std::weak_ptr<T> weakAs() {
        return sharedAs<T>();
    }

private:
    std::string _qualifiedClassName;
};

}  // namespace platform
