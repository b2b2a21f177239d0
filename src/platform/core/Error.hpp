#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Every failure the platform raises; the message is meant for the debug trace as it stands.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A caller handed a value that cannot be used (negative size, unknown name, malformed data).
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message) : Error(message) {}
};

// A file could not be read, or its contents are not what they claim to be.
class IOError : public Error {
public:
    explicit IOError(const std::string& message) : Error(message) {}
};

}  // namespace platform
