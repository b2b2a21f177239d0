#pragma once

#include <cstdint>

#include "platform/display/Geometry.hpp"

namespace orvo::utils {

// Small numeric helpers. Numbers are cut to 32-bit whole numbers explicitly (NaN and infinities give 0,
// larger values wrap), so no conversion is ever out of range.
class MathUtil {
public:
    MathUtil() = delete;

    // Absolute value of the 32-bit whole part: 2 for -2.7 and for 2.7. The lowest whole number stays as it
    // is.
    static int32_t abs(double n);
    static int32_t toInt(double n);
    static bool isEven(int32_t n) { return (static_cast<uint32_t>(n) & 1u) == 0; }
    // The smaller coordinate plus half the whole distance on each axis, any half dropped.
    static platform::Point pointsCenter(platform::Point a, platform::Point b);
    static double calculateDistance(platform::Point a, platform::Point b);
};

}  // namespace orvo::utils
