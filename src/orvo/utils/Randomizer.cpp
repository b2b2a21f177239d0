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
    const int64_t count = static_cast<int64_t>(MathUtil::abs(static_cast<double>(max - min))) + 1;
    return min + static_cast<int64_t>(std::floor(random() * static_cast<double>(count)));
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
