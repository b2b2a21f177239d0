/*
 * Checks integer conversion with 32-bit wrapping, the even test and two point helpers, mostly at
 * the values where a plain cast or remainder would go wrong.
 */
#include "orvo/utils/MathUtil.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using orvo::utils::MathUtil;

TEST(MathUtilTest, WholePartIsCutTo32BitsWithoutUndefinedConversions) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        int32_t toInt;
        int32_t abs;
    };
    // The fraction is cut first, then the rest is taken modulo 2^32: 4294967297.5 becomes
    // 4294967297 and then 1. Infinities and NaN give 0.
    const Case cases[] = {
        {-7.9, -7, 7},
        {2.7, 2, 2},
        {-2.7, -2, 2},
        {0.0, 0, 0},
        {-0.5, 0, 0},
        {2147483647.0, 2147483647, 2147483647},
        {2147483648.0, INT32_MIN, INT32_MIN},  // wraps; the lowest number has no positive partner
        {-2147483648.0, INT32_MIN, INT32_MIN},
        {4294967297.5, 1, 1},
        {-4294967297.5, -1, 1},
        {1e300, 0, 0},
        {std::nan(""), 0, 0},
        {inf, 0, 0},
        {-inf, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(MathUtil::toInt(c.in), c.toInt);
        EXPECT_EQ(MathUtil::abs(c.in), c.abs);
    }
}

TEST(MathUtilTest, EvenTestAndPointHelpers) {
    EXPECT_TRUE(MathUtil::isEven(0));
    EXPECT_TRUE(MathUtil::isEven(-4));
    // In C++ -3 % 2 is -1, so a test for a remainder of 1 would take -3 for even.
    EXPECT_FALSE(MathUtil::isEven(-3));
    EXPECT_FALSE(MathUtil::isEven(INT32_MAX));

    // Half the whole distance from the smaller coordinate, the half dropped.
    EXPECT_EQ(MathUtil::pointsCenter({10, 3}, {1, 8}), (platform::Point{5, 5}));
    // 3.9 - 0.5 = 3.4 is cut to 3, its half to 1, and 0.5 + 1 = 1.5.
    EXPECT_EQ(MathUtil::pointsCenter({0.5, 0}, {3.9, 0}), (platform::Point{1.5, 0}));
    EXPECT_DOUBLE_EQ(MathUtil::calculateDistance({0, 0}, {3, -4}), 5.0);
}

}  // namespace
