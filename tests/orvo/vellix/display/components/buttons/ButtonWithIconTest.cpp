/*
 * Tests a button that passes its choice of icon on to a child clip, where the choice shows as a
 * frame. One test places the button through a parsed movie and taps it on the stage; another makes
 * it by name from the class registry, without a stage, to try its params. The last one checks that
 * the set of icons is closed.
 */
#include "orvo/vellix/display/components/buttons/ButtonWithIcon.hpp"

#include <gtest/gtest.h>

#include "orvo/display/components/buttons/ButtonFixture.hpp"
#include "platform/core/Error.hpp"

namespace {

using orvo::enum_::states::ButtonState;
using orvo::vellix::display::components::buttons::ButtonWithIcon;
using orvo::vellix::display::components::buttons::misc::ButtonIcon;
using orvo_test::ReturnIconButton;
using orvo_test::TestIcon;

class ButtonWithIconTest : public orvo_test::ButtonFixture {
protected:
    // The icon spans frames 1 to 3 of the button's artwork, as the button's own look does, so it
    // is there in whichever of the three frames the button shows.
    std::shared_ptr<platform::TimelineClip> showIconButton() {
        return show(std::string(R"({"symbols": {)") + orvo_test::BUTTON_ART + R"(,
            "IconArt": {"class": "orvo.vellix.display.components.buttons.misc.ButtonIcon", "frames": 2, "children": [
                {"kind": "shape", "frames": 1, "items": [{"path": "M 20 25 L 40 40 L 80 10", "line": {"thickness": 6, "color": "#FFFFFF"}}]},
                {"kind": "shape", "frames": 2, "items": [{"path": "M 80 25 L 20 25 L 40 10", "line": {"thickness": 6, "color": "#FFFFFF"}}]}]},
            "ReturnArt": {"frames": 3, "children": [
                {"kind": "clip", "symbol": "ButtonArt", "frames": [1, 3]},
                {"kind": "clip", "symbol": "IconArt", "name": "icon", "frames": [1, 3]}]}
        }, "children": [
            {"kind": "instance", "class": "test.ReturnIconButton", "symbol": "ReturnArt", "name": "back", "x": 100, "y": 100}
        ]})");
    }
};

TEST_F(ButtonWithIconTest, ShowsItsIconOnceOnTheStageAndBehavesAsAButton) {
    auto doc = showIconButton();
    auto button = child<ReturnIconButton>(*doc, "back");
    ASSERT_TRUE(button);
    auto icon = child<ButtonIcon>(*button, "icon");
    ASSERT_TRUE(icon);
    // A new icon stands on frame 1, so frame 2 shows that the button has already passed on its
    // choice by the time it is on the stage.
    EXPECT_EQ(icon->currentFrame(), 2);
    EXPECT_EQ(button->state(), ButtonState::UP);
    listen(button, "back");
    host.tap(centre(*button));
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"back btnClicked"});
    // It is no placed component: the page refresh does not know it.
    EXPECT_EQ(orvo::vellix::utils::RefreshManager::count(), 0u);
}

TEST_F(ButtonWithIconTest, AnIconShowsFrameOneUntilToldAndTheParamsMayChooseTheIcon) {
    auto& registry = platform::ClassRegistry::instance();
    auto button = std::dynamic_pointer_cast<ButtonWithIcon>(registry.create("test.ReturnIconButton"));
    ASSERT_TRUE(button);
    button->setBounds({10, 20, 50, 25});
    EXPECT_EQ(button->x(), 10);
    EXPECT_EQ(button->y(), 20);
    // An empty value counts as no params: it is accepted and the button keeps RETURN. The number 3
    // further down is refused, because it is neither empty nor a set of keys.
    button->initWithParams(platform::Value());
    EXPECT_EQ(button->iconType, TestIcon::RETURN);

    // A key of the button is copied, any other is ignored.
    const auto params = platform::MovieParser::parseValue(
        R"({"iconType": {"$const": "TestIcon.TICK"}, "colour": 3})", "inline.json", registry);
    // The $const entry ends up as the enumeration member itself, so iconType goes from RETURN to
    // TICK and can be compared directly.
    button->initWithParams(params);
    EXPECT_EQ(button->iconType, TestIcon::TICK);
    EXPECT_THROW(button->initWithParams(platform::Value(3)), platform::ArgumentError);

    auto icon = orvo::display::core::CoreMC::make<ButtonIcon>();
    EXPECT_EQ(icon->currentFrame(), 1);
}

TEST_F(ButtonWithIconTest, ANewMemberOfAnIconEnumerationIsRefused) {
    // The message is compared as well as the type, hence the try block; FAIL catches the case
    // where the constructor returns normally.
    try {
        TestIcon extra(3);
        FAIL() << "a third icon was made";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Enums cannot be instantiated.");
    }
}

}  // namespace
