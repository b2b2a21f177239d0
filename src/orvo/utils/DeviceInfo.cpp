/*
 * Answers questions about the device from the host's report. The system name and the screen
 * diagonal live in static caches that last until reset(), while the touch screen answer is read
 * afresh on each call. isDesktop() goes through os() and so fills its cache.
 */
#include "orvo/utils/DeviceInfo.hpp"

#include <cmath>

#include "orvo/consts/OS.hpp"
#include "platform/host/Application.hpp"

namespace orvo::utils {

std::optional<std::string> DeviceInfo::os() {
    if (_os) return _os;
    const std::string& manufacturer = platform::Application::deviceInfo().manufacturer;
    for (const char* name : {consts::OS::WINDOWS, consts::OS::MAC, consts::OS::IOS, consts::OS::ANDROID}) {
        if (manufacturer.find(name) != std::string::npos) {
            _os = name;
            return _os;
        }
    }
    return std::nullopt;
}

bool DeviceInfo::hasTouchscreen() {
    const auto& info = platform::Application::deviceInfo();
    return info.touchscreen != platform::TouchscreenType::None ||
           info.physicalKeyboard == platform::KeyboardType::None;
}

bool DeviceInfo::isDesktop() {
    auto name = os();
    return name && (*name == consts::OS::WINDOWS || *name == consts::OS::MAC);
}

bool DeviceInfo::isTablet(double screenWidth, double screenHeight) {
    if (!_diagonal) {
        double dpi = platform::Application::deviceInfo().screenDpi;
        // A dpi of 0 gives a diagonal of 0, so the answer is false. For example, 1200 x 1600 at
        // 200 dpi is 6 x 8 inches, a diagonal of 10.
        double w = dpi > 0 ? screenWidth / dpi : 0, h = dpi > 0 ? screenHeight / dpi : 0;
        _diagonal = std::round(std::sqrt(w * w + h * h) * 100) / 100;
    }
    return *_diagonal >= 6.9;
}

void DeviceInfo::reset() {
    _os.reset();
    _diagonal.reset();
}

}  // namespace orvo::utils
