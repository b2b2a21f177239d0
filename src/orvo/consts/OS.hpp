#pragma once

namespace orvo::consts {

// Operating-system names, as they are looked for in the device's manufacturer text.
struct OS {
    static constexpr const char* WINDOWS = "Windows";
    static constexpr const char* MAC = "Macintosh";
    static constexpr const char* IOS = "iOS";
    static constexpr const char* ANDROID = "Android";
};

}  // namespace orvo::consts
