#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Wraps a callback so that it does nothing once its owner is gone. Every asynchronous completion bound to
// an object goes through this.
template <class T, class Fn>
auto guardedBy(const std::shared_ptr<T>& owner, Fn fn) {
    return [weak = std::weak_ptr<T>(owner), fn = std::move(fn)](auto&&... args) {
        if (auto self = weak.lock()) fn(*self, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace platform
