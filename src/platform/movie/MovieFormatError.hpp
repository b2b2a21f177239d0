#pragma once

#include <string>

#include "platform/core/Error.hpp"

namespace platform {

// A movie description that cannot be used: which file, where in it (a JSON pointer, "" for the whole
// file) and what was expected there. The message reads "<file>: <pointer>: expected <what>".
class MovieFormatError : public ArgumentError {
public:
    MovieFormatError(std::string file, std::string pointer, std::string expected)
        : ArgumentError(file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": expected " +
                        expected),
          _file(std::move(file)),
          _pointer(std::move(pointer)),
          _expected(std::move(expected)) {}

    const std::string& file() const { return _file; }
    const std::string& pointer() const { return _pointer; }
    const std::string& expected() const { return _expected; }

private:
    std::string _file;
    std::string _pointer;
    std::string _expected;
};

}  // namespace platform
