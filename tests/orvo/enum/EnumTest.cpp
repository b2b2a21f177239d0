/*
 * Checks that the members of two enum classes carry fixed numbers, print as those numbers, and
 * cannot be added to. The members are shared objects, so two of them with the same number are
 * still different.
 */
#include "orvo/enum/Enum.hpp"

#include <gtest/gtest.h>

#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/enum/states/VideoState.hpp"
#include "orvo/utils/Logger.hpp"
#include "platform/core/Error.hpp"

namespace {

using orvo::enum_::Enum;
using orvo::enum_::states::ButtonState;
using orvo::enum_::states::VideoState;

TEST(EnumTest, DeclaredMembersCarryTheirValuesAndPrintAsThem) {
    struct Case {
        // The base type lets members of both enum classes stand in one table.
        std::shared_ptr<Enum> member;
        int value;
    };
    const Case cases[] = {
        {ButtonState::UP, 1},     {ButtonState::DOWN, 2},   {ButtonState::DISABLED, 3},
        {VideoState::STOPPED, 1}, {VideoState::PLAYING, 2}, {VideoState::PAUSED, 3},
        {VideoState::RESET, 4},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.member);
        EXPECT_EQ(c.member->value, c.value);
        EXPECT_EQ(c.member->toString(), std::to_string(c.value));
        EXPECT_EQ(orvo::utils::Logger::text(c.member), std::to_string(c.value));
        // Wrapped as a generic value, the member must still print as its number.
        EXPECT_EQ(orvo::utils::Logger::text(platform::Value(std::shared_ptr<platform::Object>(c.member))),
                  std::to_string(c.value));
    }
    // Members are told apart by identity, not by value.
    EXPECT_NE(static_cast<const Enum*>(ButtonState::UP.get()),
              static_cast<const Enum*>(VideoState::STOPPED.get()));
}

TEST(EnumTest, AnyFurtherConstructionIsRefused) {
    // Returns the error's message, or "no error" when the construction succeeds, so a failure
    // shows which of the two happened.
    auto construct = [](auto make) {
        try {
            make();
        } catch (const platform::Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(construct([] { ButtonState four(4); }), "Enums cannot be instantiated.");
    // A number already in use is refused as well; construction is not a way to look up a member.
    EXPECT_EQ(construct([] { ButtonState again(1); }), "Enums cannot be instantiated.");
    EXPECT_EQ(construct([] { std::make_shared<VideoState>(5); }), "Enums cannot be instantiated.");
}

}  // namespace
