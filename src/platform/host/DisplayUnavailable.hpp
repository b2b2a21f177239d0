#pragma once

#include <string>

#include "platform/core/Error.hpp"

namespace platform {

// The SDL host could not open its window: no display, or no video driver would start.
class DisplayUnavailable : public Error {
public:
    explicit DisplayUnavailable(const std::string& reason)
        : Error("No display is available: the course cannot open its window (" + reason + ")."),
          _reason(reason) {}
    const std::string& reason() const { return _reason; }

private:
    std::string _reason;
};

}  // namespace platform
