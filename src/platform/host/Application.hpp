#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/host/DeviceInfo.hpp"

namespace platform {

// Application-level services, reached without a handle: the device information, the notice that the
// application left the foreground, the exit request and the application's uncaught-error handler.
// Deactivation goes only to the callbacks registered here, never to display objects as events: content
// uses "activate" and "deactivate" as its own event types.
class Application {
public:
    using DeactivationId = uint64_t;
    using ErrorHandler = std::function<void(const std::string& message)>;

    static const DeviceInfo& deviceInfo();
    // Hosts set what they found; an override (tests, tools) wins over it until reset().
    static void setDeviceInfo(const DeviceInfo& info);
    static void overrideDeviceInfo(const DeviceInfo& info);

    static DeactivationId addDeactivationListener(std::function<void()> fn);
    static bool removeDeactivationListener(DeactivationId id);
    // Called by the host. A listener added meanwhile waits for the next notice; one removed is skipped.
    static void notifyDeactivated();

    // Ends the host's loop with this exit code at the end of the current step.
    static void requestExit(int code = 0);
    static bool exitRequested();
    static int exitCode();

    // Called for every exception that escapes a handler run by the loop, after it has been logged; it
    // is suppressed whatever this does.
    static void setUncaughtErrorHandler(ErrorHandler handler);
    static void reportUncaughtError(const std::string& message);

    // Back to the start state (tests, and each host at start).
    static void reset();

private:
    struct State;
    static State& state();
};

}  // namespace platform
