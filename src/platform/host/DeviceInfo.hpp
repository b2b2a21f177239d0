#pragma once

#include <optional>
#include <string>

namespace platform {

enum class TouchscreenType { None, Any };
enum class KeyboardType { None, Any };

// What the course may ask about the machine it runs on. Hosts fill it in; tests set their own.
struct DeviceInfo {
    // A maker-and-system text such as "Linux" or "Windows"; the system is read from it by substring.
    std::string manufacturer = "Linux";
    TouchscreenType touchscreen = TouchscreenType::None;
    KeyboardType physicalKeyboard = KeyboardType::Any;
    double screenDpi = 96;

    bool hasTouchscreen() const { return touchscreen != TouchscreenType::None; }
    // "Windows", "Macintosh", "iOS" or "Android" when the manufacturer text names one; none otherwise.
    std::optional<std::string> operatingSystem() const;
    // The manufacturer text for a platform name as SDL spells it ("Mac OS X" gives "Macintosh").
    static std::string manufacturerFor(const std::string& platformName);
};

}  // namespace platform
