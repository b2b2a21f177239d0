/*
 * Keeps the application-wide state in a single object behind static functions, so callers need no
 * instance. Device information is read through an optional override, exit requests are merely
 * recorded for whoever polls them, and deactivation callbacks live in a map keyed by id. Errors
 * that escape a callback are contained: they go to the scheduler's guard when a runtime exists,
 * otherwise to reportUncaughtError(), which logs before calling the application's handler.
 */
#include "platform/host/Application.hpp"

#include <optional>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"

namespace platform {

struct Application::State {
    DeviceInfo found;
    std::optional<DeviceInfo> overridden;
    std::map<DeactivationId, std::function<void()>> deactivation;
    DeactivationId nextId = 1;
    bool exitRequested = false;
    int exitCode = 0;
    ErrorHandler errorHandler;
};

Application::State& Application::state() {
    // Built on the first call, so it can be used during static initialisation of other files.
    static State s;
    return s;
}

// The reference points into the shared state: a later set or reset() changes or ends what it
// refers to, so copy the value to keep it.
const DeviceInfo& Application::deviceInfo() {
    const auto& s = state();
    return s.overridden ? *s.overridden : s.found;
}

void Application::setDeviceInfo(const DeviceInfo& info) {
    state().found = info;
}

void Application::overrideDeviceInfo(const DeviceInfo& info) {
    state().overridden = info;
}

Application::DeactivationId Application::addDeactivationListener(std::function<void()> fn) {
    if (!fn) throw ArgumentError("deactivation listener is empty");
    auto& s = state();
    DeactivationId id = s.nextId++;
    s.deactivation.emplace(id, std::move(fn));
    return id;
}

bool Application::removeDeactivationListener(DeactivationId id) {
    return state().deactivation.erase(id) != 0;
}

void Application::notifyDeactivated() {
    // Ids are copied first because a callback may add or remove listeners, which would upset a
    // direct walk of the map. The map is ordered by id, so callbacks run in registration order.
    std::vector<DeactivationId> ids;
    for (const auto& [id, fn] : state().deactivation) ids.push_back(id);
    for (DeactivationId id : ids) {
        auto& listeners = state().deactivation;
        auto it = listeners.find(id);
        if (it == listeners.end()) continue;  // removed by an earlier listener
        // A copy, so a callback that removes itself does not destroy the function while it is
        // running.
        auto fn = it->second;
        // The loop's guard, so a failing listener is logged like any other handler's; whatever it throws.
        if (Runtime::exists()) {
            Runtime::current().scheduler().guard(fn);
            continue;
        }
        try {
            fn();
        } catch (const std::exception& e) {
            reportUncaughtError(e.what());
        } catch (...) {
            reportUncaughtError("unknown exception");
        }
    }
}

// A repeated request replaces the earlier exit code.
void Application::requestExit(int code) {
    auto& s = state();
    s.exitRequested = true;
    s.exitCode = code;
}

bool Application::exitRequested() {
    return state().exitRequested;
}

int Application::exitCode() {
    return state().exitCode;
}

void Application::setUncaughtErrorHandler(ErrorHandler handler) {
    state().errorHandler = std::move(handler);
}

void Application::reportUncaughtError(const std::string& message) {
    Log::error("Uncaught error: " + message);
    // Copied so that the handler can install another one, or call reset(), while it runs.
    auto handler = state().errorHandler;
    if (!handler) return;
    try {
        handler(message);
    } catch (...) {
        // Logged directly rather than reported again, which would call the failing handler once
        // more.
        Log::error("the application's uncaught-error handler itself failed");
    }
}

void Application::reset() {
    state() = State{};
}

}  // namespace platform
