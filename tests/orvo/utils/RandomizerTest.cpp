/*
 * Checks the bounds, error messages, shuffles and repeatability of Randomizer. Its methods are
 * static and take no generator, yet they follow the seed of the runtime that the fixture creates,
 * so that runtime has to exist before a draw. The fixed seed makes each test see the same numbers
 * on every run.
 */
#include "orvo/utils/Randomizer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"

namespace {

using orvo::utils::Randomizer;

class RandomizerTest : public ::testing::Test {
protected:
    platform::Runtime runtime{std::make_unique<platform::VirtualClock>(), 7};
};

// Returns a fixed text when nothing is thrown, so a missing error shows up as a failed comparison
// of messages. Exceptions of other types pass through and fail the test by themselves.
std::string messageOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const platform::Error& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(RandomizerTest, IntegersStayWithinTheirBoundsBothIncluded) {
    EXPECT_EQ(Randomizer::getRandomInt(5, 5), 5);
    std::set<int64_t> seen;
    for (int i = 0; i < 400; ++i) {
        int64_t n = Randomizer::getRandomInt(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        seen.insert(n);
    }
    // The range -2 to 2 holds five values, and all of them must turn up, the two bounds included.
    EXPECT_EQ(seen.size(), 5u);
    for (int i = 0; i < 100; ++i) {
        double d = Randomizer::getRandomNum(1.5, 2.5);
        ASSERT_GE(d, 1.5);
        // Unlike the whole numbers, the fractional ones leave out the upper bound.
        ASSERT_LT(d, 2.5);
    }
}

// The count is cut to 32 bits, so a span of 2^31 or more counts wrongly; the result must still lie
// between the bounds, and spans that no 64-bit subtraction holds must not overflow.
TEST_F(RandomizerTest, WideSpansStillStayWithinTheirBounds) {
    const int64_t lowest = std::numeric_limits<int64_t>::min(), highest = std::numeric_limits<int64_t>::max();
    // The span from 0 to 2^31 holds 2^31 + 1 values, which no signed 32-bit count can hold. The
    // span from lowest to highest holds 2^64, one more than the largest unsigned 64-bit number.
    const std::pair<int64_t, int64_t> spans[] = {
        {0, int64_t{1} << 31},
        {-(int64_t{1} << 31), 0},
        {0, int64_t{3} << 31},
        {lowest, highest},
        {lowest, lowest + (int64_t{1} << 31)},
        {highest - (int64_t{1} << 31), highest},
        {-1, highest},
    };
    for (const auto& [min, max] : spans) {
        for (int i = 0; i < 50; ++i) {
            int64_t n = Randomizer::getRandomInt(min, max);
            ASSERT_GE(n, min) << min << ".." << max;
            ASSERT_LE(n, max) << min << ".." << max;
        }
    }
}

TEST_F(RandomizerTest, RefusesBadBoundsAndCountsWithTheirMessages) {
    EXPECT_EQ(messageOf([] { Randomizer::getRandomInt(3, 1); }), "Min should be lesser than max");
    EXPECT_EQ(messageOf([] { Randomizer::getRandomNum(3, 1); }), "Min should be lesser than max");
    EXPECT_EQ(messageOf([] { Randomizer::getRandomOrder(0); }), "Max should be greater than zero");
    EXPECT_EQ(messageOf([] { Randomizer::getRandomOrder(-3); }), "Max should be greater than zero");
}

TEST_F(RandomizerTest, RandomOrderIsNeverTheNaturalOne) {
    EXPECT_EQ(Randomizer::getRandomOrder(1), std::vector<int>{0});  // the only order there is
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Randomizer::getRandomOrder(2), (std::vector<int>{1, 0}));
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 300; ++i) orders.insert(Randomizer::getRandomOrder(3));
    // Three items have 3! = 6 orders; without the natural one, 5 are left.
    EXPECT_EQ(orders.size(), 5u);
    EXPECT_EQ(orders.count({0, 1, 2}), 0u);
}

TEST_F(RandomizerTest, ShufflesKeepTheirItems) {
    std::vector<std::string> one{"only"};
    Randomizer::randomizeCollection(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    std::vector<int> none;
    Randomizer::randomizeCollection(none);
    EXPECT_TRUE(none.empty());

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    std::set<std::vector<int>> results;
    for (int i = 0; i < 20; ++i) {
        auto copy = list;
        Randomizer::randomizeCollection(copy);
        // The result is recorded before the sort below, which would make all copies equal. The
        // sorted copy then shows that no item was lost or doubled.
        results.insert(copy);
        std::sort(copy.begin(), copy.end());
        ASSERT_EQ(copy, list);
    }
    EXPECT_GT(results.size(), 10u);
}

TEST_F(RandomizerTest, CommonOrderKeepsItemsOfOneIndexTogether) {
    std::vector<int> numbers{0, 1, 2, 3, 4};
    std::vector<int> doubled{0, 2, 4, 6, 8};
    // This list has no items at indexes 2 to 4, which the other two have; it must come through
    // with its length and values intact.
    std::vector<int> shorter{9, 9};
    Randomizer::randomizeCollectionsEqually<int>({&numbers, &doubled, &shorter});
    EXPECT_NE(numbers, (std::vector<int>{0, 1, 2, 3, 4}));
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(doubled[i], 2 * numbers[i]);
    EXPECT_EQ(shorter, (std::vector<int>{9, 9}));
}

TEST_F(RandomizerTest, TheSameSeedGivesTheSameSequence) {
    // Drawn first, straight from the fixture's seed 7, so that seeding with 7 again at the end can
    // repeat it.
    auto first = Randomizer::getRandomOrder(6);
    runtime.random().seed(7);
    auto draws = [] {
        std::vector<int> v(10);
        for (auto& x : v) x = static_cast<int>(Randomizer::getRandomInt(0, 1000));
        return v;
    };
    runtime.random().seed(11);
    auto a = draws();
    runtime.random().seed(11);
    EXPECT_EQ(draws(), a);
    runtime.random().seed(7);
    EXPECT_EQ(Randomizer::getRandomOrder(6), first);
}

}  // namespace
