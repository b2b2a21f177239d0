/*
 * Checks the search for the n-th occurrence of a text and the replacement by regular expression in
 * StringUtil. Both are static calls without shared state.
 */
#include "orvo/utils/StringUtil.hpp"

#include <gtest/gtest.h>

#include "platform/core/Error.hpp"

namespace {

using orvo::utils::StringUtil;

TEST(StringUtilTest, FindsTheNthOccurrenceOverlappingAndNeverWrapsRound) {
    struct Case {
        const char* find;
        const char* text;
        int n;
        int expected;
    };
    // Occurrences count from 1 and positions from 0. The second "the" starts at 12, after the
    // twelve characters of "the cat and ", and -1 means not found, also for occurrence 0.
    const Case cases[] = {
        {"aa", "aaa", 1, 0},
        {"aa", "aaa", 2, 1},
        {"aa", "aaa", 3, -1},
        {"aa", "aaa", 4, -1},  // a missing occurrence ends the search; it does not start again at 0
        {"the", "the cat and the hat", 2, 12},
        {"dog", "the cat", 1, -1},
        {"cat", "", 1, -1},
        {"x", "x", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.find) + " in " + c.text + " #" + std::to_string(c.n));
        EXPECT_EQ(StringUtil::getIndexOf(c.find, c.text, c.n), c.expected);
    }
    EXPECT_EQ(StringUtil::getIndexOf("b", "abab"), 1);
}

TEST(StringUtilTest, ReplaceAllReadsThePatternAsARegularExpression) {
    EXPECT_EQ(StringUtil::replaceAll("o+", "0", "foo boo bo"), "f0 b0 b0");
    // The escaped dot matches only a dot; unescaped it would match every character and give
    // "/////".
    EXPECT_EQ(StringUtil::replaceAll("\\.", "/", "a.b.c"), "a/b/c");
    EXPECT_EQ(StringUtil::replaceAll("z", "y", "abc"), "abc");
    EXPECT_THROW(StringUtil::replaceAll("(", "", "abc"), platform::ArgumentError);
}

}  // namespace
