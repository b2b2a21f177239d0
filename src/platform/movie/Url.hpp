#pragma once

#include <string>

namespace platform {

// Movie addresses: "app:/" followed by the percent-escaped path inside the installation folder
// ("app:/externalSWF/%7BUnit%201%7D/root.json").
class Url {
public:
    static constexpr const char* APP_PREFIX = "app:/";

    // Every byte except letters, digits, "-", "_", ".", "~" and "/" becomes %XX (upper-case hex).
    static std::string escape(const std::string& text);
    // Each %XX (either case) becomes its byte; a "%" not followed by two hex digits stays as it is.
    static std::string unescape(const std::string& text);
    // The address of a path inside the installation folder.
    static std::string appAddress(const std::string& installedPath);
    // The unescaped path inside the installation folder of an "app:/" address; throws ArgumentError for
    // another scheme or a path that leaves the folder.
    static std::string installedPath(const std::string& address);
    // The text before the first "/" ("app:").
    static std::string scheme(const std::string& address);
};

}  // namespace platform
