/*
 * Maps a platform name to a manufacturer text and reads a system name back out of such a text, so
 * "macOS" becomes "Macintosh" and is found again, while "Linux" yields none.
 */
#include "platform/host/DeviceInfo.hpp"

namespace platform {

std::optional<std::string> DeviceInfo::operatingSystem() const {
    for (const char* name : {"Windows", "Macintosh", "iOS", "Android"})
        if (manufacturer.find(name) != std::string::npos) return std::string(name);
    return std::nullopt;
}

std::string DeviceInfo::manufacturerFor(const std::string& platformName) {
    if (platformName == "Mac OS X" || platformName == "macOS") return "Macintosh";
    if (platformName.empty()) return "Unknown";
    return platformName;  // "Windows", "Linux", "iOS", "Android" as they stand
}

}  // namespace platform
