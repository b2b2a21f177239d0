#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"

namespace orvo::vellix::interfaces {

// The running application, found under the setting "main".
class IMainApplication {
public:
    virtual ~IMainApplication() = default;
    virtual void quit() = 0;
    // Caches the object as a bitmap drawn with its full transformation.
    virtual void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& object) = 0;
};

}  // namespace orvo::vellix::interfaces
