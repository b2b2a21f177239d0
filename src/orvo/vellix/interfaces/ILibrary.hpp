#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/interfaces/ILibraryComponent.hpp"

namespace orvo::vellix::interfaces {

// The component library: makes components by qualified class name.
class ILibrary {
public:
    virtual ~ILibrary() = default;
    // A new component, or with `unique` the one handed out for that name before.
    virtual std::shared_ptr<ILibraryComponent> objectRequest(const std::string& className, bool unique) = 0;
};

}  // namespace orvo::vellix::interfaces
