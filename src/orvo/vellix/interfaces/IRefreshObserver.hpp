#pragma once

namespace orvo::vellix::interfaces {

// Puts the object back as the page first showed it.
class IRefreshObserver {
public:
    virtual ~IRefreshObserver() = default;
    virtual void refresh() = 0;
};

}  // namespace orvo::vellix::interfaces
