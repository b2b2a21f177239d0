#include "orvo/utils/Randomizer.hpp"

#include <cmath>
#include <numeric>

#include "orvo/utils/MathUtil.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"

namespace orvo::utils {

double Randomizer::random() {
    return platform::Runtime::current().random().next();
}

int64_t Randomizer::getRandomInt(int64_t min, int64_t max) {
    if (min > max) throw platform::ArgumentError(MIN_MAX_ERROR);
    // The span in unsigned arithmetic: no pair of bounds overflows it.
    const uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    const int64_t count = static_cast<int64_t>(MathUtil::abs(static_cast<double>(span))) + 1;
    // The 32-bit count is wrong for spans of 2^31 and more (negative for exactly 2^31); the draw is
    // kept between the bounds all the same.
    double draw = std::floor(random() * static_cast<double>(count));
    uint64_t offset = draw > 0 ? static_cast<uint64_t>(draw) : 0;
    if (offset > span) offset = span;
    return static_cast<int64_t>(static_cast<uint64_t>(min) + offset);
}

double Randomizer::getRandomNum(double min, double max) {
    if (min > max) throw platform::ArgumentError(MIN_MAX_ERROR);
    return min + random() * (max - min);
}

std::vector<int> Randomizer::getRandomOrder(int n) {
    if (n <= 0) throw platform::ArgumentError(MAX_ZERO_ERROR);
    std::vector<int> natural(static_cast<size_t>(n));
    std::iota(natural.begin(), natural.end(), 0);
    if (n == 1) return natural;
    std::vector<int> order = natural;
    do {
        randomizeCollection(order);
    } while (order == natural);
    return order;
}

}  // namespace orvo::utils
