#pragma once

namespace orvo::interfaces {

// The lifecycle every base clip offers: switched on and off by its owner, torn down once.
class ICoreMC {
public:
    virtual ~ICoreMC() = default;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void destroy() = 0;
};

}  // namespace orvo::interfaces
