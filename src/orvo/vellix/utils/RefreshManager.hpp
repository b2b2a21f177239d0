#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/interfaces/IRefreshObserver.hpp"

namespace orvo::vellix::utils {

// Keeps the objects that reset themselves when the page is refreshed, in registration order: the page
// audio player first, then the placed components in the order they went on the stage. Observers are held
// weakly; one that is gone leaves an empty entry, dropped at the next walk.
class RefreshManager {
public:
    RefreshManager() = delete;

    // Appends the observer unless it is registered already. (`register` is a C++ keyword.)
    static void register_(const std::shared_ptr<interfaces::IRefreshObserver>& observer);
    static void unregister(const std::shared_ptr<interfaces::IRefreshObserver>& observer);
    static void unregister(const interfaces::IRefreshObserver* observer);
    // Calls refresh on every registered observer in registration order. An observer registered during the
    // walk is called in the same walk; one unregistered during it is not called, and none is skipped.
    static void refreshRequest();
    // Empties the list; also the start state for tests.
    static void clear() { observers.clear(); }

    static size_t count();

private:
    static inline std::vector<std::weak_ptr<interfaces::IRefreshObserver>> observers;
};

}  // namespace orvo::vellix::utils
