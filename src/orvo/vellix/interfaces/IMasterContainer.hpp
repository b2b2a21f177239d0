#pragma once

#include <memory>

#include "orvo/vellix/interfaces/IExternalSWF.hpp"

namespace orvo::vellix::interfaces {

// Shows one content movie at a time.
class IMasterContainer {
public:
    virtual ~IMasterContainer() = default;
    virtual void setSWF(const std::shared_ptr<IExternalSWF>& swf) = 0;
    virtual void removeSWF() = 0;
};

}  // namespace orvo::vellix::interfaces
