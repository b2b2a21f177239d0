#pragma once

namespace orvo::interfaces {

// The lifecycle every base clip offers: switched on and off by its owner, torn down once. Contracts that
// extend it inherit it virtually, so a base-clip subclass fulfils them through the base clip's own
// operations.
class ICoreMC {
public:
    virtual ~ICoreMC() = default;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void destroy() = 0;
};

}  // namespace orvo::interfaces
