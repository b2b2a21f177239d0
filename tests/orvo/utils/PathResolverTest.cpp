/*
 * Checks how PathResolver reads a number from the folder that directly holds a file, and how it
 * splits a path at a named folder. The methods are static and work on plain strings, and percent
 * escapes are decoded on the way, so the results hold real spaces and braces.
 */
#include "orvo/utils/PathResolver.hpp"

#include <gtest/gtest.h>

namespace {

using orvo::utils::PathResolver;

TEST(PathResolverTest, TrailingNumberOfTheHoldingFolder) {
    struct Case {
        const char* path;
        const char* text;
        int number;
    };
    // The whitespace before the number comes back as a 0: "Unit%2012" decodes to "Unit 12" and
    // gives "012", while "2024" has none and stays as it is. "{Unit 1}" ends in a brace, so it has
    // no trailing number.
    const Case cases[] = {
        {"externalSWF/{Games}/Unit%2012/root.json", "012", 12},
        {"externalSWF/{Games}/Review 1 - Game 2/root.json", "02", 2},
        {"externalSWF/{Unit 1}/root.json", "", 0},
        {"externalSWF/{Unit 1}/Nn/root.json", "", 0},
        {"externalSWF/2024/root.json", "2024", 2024},
        {"externalSWF/Activity\t3/root.json", "03", 3},
        {"root.json", "", 0},
        {"", "", 0},
        // Too long for a whole number: read as none rather than wrapping.
        {"a/Letter 99999999999999999999/root.json", "099999999999999999999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathResolver::getFileNo(c.path), c.text) << c.path;
        EXPECT_EQ(PathResolver::getParentFolderNo(c.path), c.number) << c.path;
    }
}

TEST(PathResolverTest, PathFromAndUntilTheContentFolder) {
    const std::string address = "/home/me/course/externalSWF/%7BUnit%201%7D/Activity%202/root.json";
    EXPECT_EQ(PathResolver::getPathWithDelim(address, "externalSWF"),
              "externalSWF/{Unit 1}/Activity 2/root.json");
    EXPECT_EQ(PathResolver::getPathUntil(address, "externalSWF"), "/home/me/course/");
    // Up to the second occurrence only.
    EXPECT_EQ(PathResolver::getPathWithDelim("x/externalSWF/a/externalSWF/b", "externalSWF"),
              "externalSWF/a/");
    EXPECT_EQ(PathResolver::getPathUntil("externalSWF/root.json", "externalSWF"), "");
    // When the folder is missing, getPathWithDelim returns the bare delimiter and getPathUntil the
    // whole decoded path.
    EXPECT_EQ(PathResolver::getPathWithDelim("elsewhere/root.json", "externalSWF"), "externalSWF");
    EXPECT_EQ(PathResolver::getPathUntil("elsewhere/root%2Ejson", "externalSWF"), "elsewhere/root.json");
}

}  // namespace
