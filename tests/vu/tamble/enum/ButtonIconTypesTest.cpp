/*
 * Checks that the two button icons match the frames of the icon clip in the course library and
 * that no further icon can be constructed. The fixture parses that one symbol and binds it to its
 * class, so an icon made through the class registry comes with the real artwork. The tests then
 * compare enum values, clip frames and registered constants.
 */
#include "vu/tamble/enum/ButtonIconTypes.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "orvo/vellix/display/components/buttons/misc/ButtonIcon.hpp"
#include "platform/core/Error.hpp"
#include "platform/movie/MovieParser.hpp"
#include "vu/tamble/TambleFixture.hpp"

namespace {

using orvo::vellix::display::components::buttons::misc::ButtonIcon;
using vu::tamble::enum_::ButtonIconTypes;

// The course library's icon clip, on its own.
class ButtonIconTypesTest : public tamble_test::TambleFixture {
protected:
    ButtonIconTypesTest() {
        std::ifstream in(std::string(COURSE_DIR) + "/library.json");
        const nlohmann::json library = nlohmann::json::parse(in);
        // Copies only the icon symbol into a movie of its own, so nothing else in the library is
        // parsed.
        const nlohmann::json movie = {{"symbols", {{"ButtonIcon", library.at("symbols").at("ButtonIcon")}}},
                                      {"children", nlohmann::json::array()}};
        auto& r = platform::ClassRegistry::instance();
        artwork = platform::MovieParser::parse(movie.dump(), "library.json", r);
        // Binding has to come before the test creates the icon by class name. Symbols without a
        // class have nothing to be bound to and are passed over.
        for (const auto& [name, symbol] : artwork.symbols)
            if (!symbol->className.empty()) r.bindSymbol(symbol->className, symbol);
    }
    // A field rather than a local, so the parsed movie lasts through the test body.
    platform::MovieDescription artwork;
};

TEST_F(ButtonIconTypesTest, EachIconIsAFrameOfTheLibrarysIconClip) {
    // A member's value is itself the frame number, counted from 1: TICK is 1 and RETURN is 2.
    const struct {
        const char* name;
        std::shared_ptr<ButtonIconTypes> member;
        int frame;
    } cases[] = {{"TICK", ButtonIconTypes::TICK, 1}, {"RETURN", ButtonIconTypes::RETURN, 2}};
    auto icon = std::dynamic_pointer_cast<ButtonIcon>(
        platform::ClassRegistry::instance().create("orvo.vellix.display.components.buttons.misc.ButtonIcon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->totalFrames(), 2) << "one frame per icon";
    for (const auto& c : cases) {
        ASSERT_TRUE(c.member) << c.name;
        EXPECT_EQ(c.member->value, c.frame) << c.name;
        icon->setType(c.member);
        EXPECT_EQ(icon->currentFrame(), c.frame) << c.name;
        // Content names the member as a constant.
        const platform::Value* named =
            platform::ClassRegistry::instance().constant(std::string("ButtonIconTypes.") + c.name);
        ASSERT_TRUE(named) << c.name;
        // Compares identity: the constant must be the very object that C++ code uses, not another
        // with the same value.
        EXPECT_EQ(named->asObject(), c.member) << c.name;
    }
}

TEST_F(ButtonIconTypesTest, NoFurtherIconCanBeMade) {
    try {
        // The constructor must throw, so the line after it is reached only when it does not.
        ButtonIconTypes third(3);
        ADD_FAILURE() << "a third icon was made";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Enums cannot be instantiated.");
    }
}

}  // namespace
