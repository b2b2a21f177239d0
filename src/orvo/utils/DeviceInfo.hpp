#pragma once

#include <optional>
#include <string>

namespace orvo::utils {

// Device queries over what the host reports. The system name and the screen diagonal are remembered once
// found.
class DeviceInfo {
public:
    DeviceInfo() = delete;

    // The first of "Windows", "Macintosh", "iOS", "Android" found in the manufacturer text; none (and
    // nothing remembered) when the text names none of them.
    static std::optional<std::string> os();
    // A touch screen of any kind, or no physical keyboard.
    static bool hasTouchscreen();
    static bool isDesktop();
    // Whether the screen diagonal is at least 6.9 inches. The diagonal is worked out on the first call, to
    // two decimals, and later calls ignore their sizes.
    static bool isTablet(double screenWidth, double screenHeight);
    // No device identifier is ever collected; this stays empty.
    static std::string udid() { return ""; }

    // Forgets what was remembered, for tests.
    static void reset();

private:
    static inline std::optional<std::string> _os;
    static inline std::optional<double> _diagonal;
};

}  // namespace orvo::utils
