/*
 * Pins the numbers of the three asset kinds, the printed form of one, and the refusal to construct
 * a fourth.
 */
#include "orvo/enum/types/AssetType.hpp"

#include <gtest/gtest.h>

#include "platform/core/Error.hpp"

namespace {

using orvo::enum_::types::AssetType;

TEST(AssetType, HasTheThreeKindsAndRefusesNewMembers) {
    EXPECT_EQ(AssetType::SOUND->value, 1);
    EXPECT_EQ(AssetType::IMAGE->value, 2);
    EXPECT_EQ(AssetType::SVIDEO->value, 3);
    EXPECT_EQ(AssetType::SVIDEO->toString(), "3");
    try {
        AssetType extra(4);
        FAIL() << "a fourth member was made";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Enums cannot be instantiated.");
    }
}

}  // namespace
