/*
 * Checks type questions and cloning that work through the class registry, and the parsing of typed
 * list names. The registry knows classes by name, so the answers depend on how an object was
 * created and not just on its C++ type.
 */
#include "orvo/utils/ObjectUtil.hpp"

#include <gtest/gtest.h>

#include "orvo/display/core/CoreMCFixture.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/Shape.hpp"

namespace {

using orvo::utils::ObjectUtil;

class ObjectUtilTest : public orvo_test::CoreMCFixture {
protected:
    ObjectUtilTest() {
        auto& r = platform::ClassRegistry::instance();
        r.declare("test.IPlaceholderLike", true);
        // The C++ class is the same Probe registered under a second name, so only the registry can
        // tell the two apart.
        r.define<orvo_test::Probe>("test.Marked").base("test.Probe").implements("test.IPlaceholderLike");
    }
};

TEST_F(ObjectUtilTest, TypeTestsMatchPartsOfQualifiedNames) {
    auto marked = platform::ClassRegistry::instance().create("test.Marked");
    struct Case {
        const char* text;
        bool extends;
        bool implements;
    };
    // Any part of a base's or interface's name is enough: "Placeholder" is found inside
    // "test.IPlaceholderLike".
    const Case cases[] = {
        {"orvo.display.core.CoreMC", true, false},
        {"CoreMC", true, false},
        {"TimelineClip", true, false},
        {"test.Probe", true, false},
        {"test.Marked", false, false},  // the class itself is not its own base
        {"IPlaceholderLike", false, true},
        {"Placeholder", false, true},
        {"Nothing", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ObjectUtil::extendsClass(*marked, c.text), c.extends);
        EXPECT_EQ(ObjectUtil::implementsInterface(*marked, c.text), c.implements);
    }
    // An object made by code has no registered class to look at.
    EXPECT_FALSE(ObjectUtil::extendsClass(*orvo::display::core::CoreMC::make<orvo_test::Probe>(), "CoreMC"));
}

TEST_F(ObjectUtilTest, CloneMCMakesAFreshInstanceOfTheSameClass) {
    auto original = std::dynamic_pointer_cast<orvo_test::Probe>(
        platform::ClassRegistry::instance().create("test.Marked"));
    // Position and activation are changed on the original to show that the clone takes over
    // neither.
    original->setX(40);
    original->activate();
    auto copy = std::dynamic_pointer_cast<orvo_test::Probe>(ObjectUtil::cloneMC(*original));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->qualifiedClassName(), "test.Marked");
    EXPECT_DOUBLE_EQ(copy->x(), 0);
    EXPECT_FALSE(copy->isActivated());
    // A shape built directly has no registered class to create another from, so cloning throws.
    EXPECT_THROW(ObjectUtil::cloneMC(platform::Shape()), platform::ArgumentError);
}

TEST(ObjectUtilTextTest, ElementTypeOfATypedListName) {
    EXPECT_EQ(ObjectUtil::getTypeOfVector("Vector.<orvo.vellix.interfaces.IPlaceholder>"),
              "orvo.vellix.interfaces.IPlaceholder");
    // Only the outer pair of brackets is removed, so the text has to be cut at the last closing
    // bracket and not the first.
    EXPECT_EQ(ObjectUtil::getTypeOfVector("Vector.<Vector.<int>>"), "Vector.<int>");
    EXPECT_EQ(ObjectUtil::getTypeOfVector("Array"), "");
}

}  // namespace
