/*
 * Does 32-bit whole-number arithmetic on doubles, with toInt as the single conversion that abs and
 * pointsCenter rely on.
 */
#include "orvo/utils/MathUtil.hpp"

#include <algorithm>
#include <cmath>

namespace orvo::utils {

int32_t MathUtil::toInt(double n) {
    if (!std::isfinite(n)) return 0;
    double whole = std::fmod(std::trunc(n), 4294967296.0);  // exact for doubles
    // Brings negatives into the unsigned range: -1 becomes 4294967295, which casts back to -1.
    if (whole < 0) whole += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(whole));
}

int32_t MathUtil::abs(double n) {
    uint32_t x = static_cast<uint32_t>(toInt(n));
    uint32_t sign = (x & 0x80000000u) ? 0xFFFFFFFFu : 0u;  // x >> 31, arithmetically
    // For -2.7, x is 0xFFFFFFFE; flipping gives 1, and subtracting 0xFFFFFFFF wraps to 2.
    return static_cast<int32_t>((x ^ sign) - sign);
}

platform::Point MathUtil::pointsCenter(platform::Point a, platform::Point b) {
    auto half = [](double p, double q) { return std::min(p, q) + (abs(p - q) >> 1); };
    return platform::Point{half(a.x, b.x), half(a.y, b.y)};
}

double MathUtil::calculateDistance(platform::Point a, platform::Point b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

}  // namespace orvo::utils
