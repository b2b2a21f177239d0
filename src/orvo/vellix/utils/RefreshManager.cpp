#include "orvo/vellix/utils/RefreshManager.hpp"

#include <algorithm>
#include <set>

namespace orvo::vellix::utils {

namespace {

using Entry = std::weak_ptr<interfaces::IRefreshObserver>;

bool same(const Entry& entry, const interfaces::IRefreshObserver* observer) {
    auto locked = entry.lock();
    return locked && locked.get() == observer;
}

}  // namespace

void RefreshManager::register_(const std::shared_ptr<interfaces::IRefreshObserver>& observer) {
    if (!observer) return;
    for (const auto& entry : observers)
        if (same(entry, observer.get())) return;
    observers.push_back(observer);
}

void RefreshManager::unregister(const std::shared_ptr<interfaces::IRefreshObserver>& observer) {
    unregister(observer.get());
}

void RefreshManager::unregister(const interfaces::IRefreshObserver* observer) {
    if (!observer) return;
    auto it =
        std::find_if(observers.begin(), observers.end(), [&](const Entry& e) { return same(e, observer); });
    if (it != observers.end()) observers.erase(it);
}

void RefreshManager::refreshRequest() {
    // Each step calls the first observer in list order that this walk has not called yet, so changes to the
    // list made by an observer's refresh neither skip nor repeat anyone.
    std::set<Entry, std::owner_less<Entry>> called;
    for (size_t i = 0; i < observers.size();) {
        auto observer = observers[i].lock();
        if (!observer) {
            observers.erase(observers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!called.insert(observers[i]).second) {
            ++i;
            continue;
        }
        observer->refresh();
        i = 0;
    }
}

size_t RefreshManager::count() {
    return static_cast<size_t>(
        std::count_if(observers.begin(), observers.end(), [](const Entry& e) { return !e.expired(); }));
}

}  // namespace orvo::vellix::utils
