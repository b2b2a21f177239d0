/*
 * Compares two click buttons that report the same btnClicked event but take the pointer in
 * different ways. Both stand in one parsed movie, and the tests press, release and tap at stage
 * positions, then read the events heard since the last look. They cover what counts as a click,
 * which object the pointer finds, and switching a button off and on.
 */
#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"

#include <gtest/gtest.h>

#include "orvo/display/components/buttons/ButtonFixture.hpp"
#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"

namespace {

using orvo::vellix::display::components::buttons::ButtonWithContent;
using orvo::vellix::display::components::buttons::SimpleButton;
using Strings = std::vector<std::string>;

// The two placed click buttons side by side: the simple one takes the pointer as a whole, the one with
// content lets its pictures take it and hears their clicks on the way up.
class ClickButtonTest : public orvo_test::ButtonFixture {
protected:
    void SetUp() override {
        doc = show(R"({"children": [
            {"kind": "instance", "class": "orvo.vellix.display.components.buttons.SimpleButton", "name": "simple",
             "x": 100, "y": 100, "children": [
                {"kind": "shape", "name": "face", "items": [{"rect": [0, 0, 100, 100], "fill": "#FE9F00"}]}]},
            {"kind": "instance", "class": "orvo.vellix.display.components.buttons.ButtonWithContent", "name": "content",
             "x": 300, "y": 100, "children": [
                {"kind": "shape", "name": "left", "items": [{"rect": [0, 0, 100, 100], "fill": "#0091FB"}]},
                {"kind": "shape", "name": "right", "items": [{"rect": [100, 0, 100, 100], "fill": "#FF83EE"}]}]}
        ]})");
        simple = child<SimpleButton>(*doc, "simple");
        content = child<ButtonWithContent>(*doc, "content");
        ASSERT_TRUE(simple && content);
        listen(simple, "simple");
        listen(content, "content");
    }
    std::shared_ptr<platform::TimelineClip> doc;
    std::shared_ptr<SimpleButton> simple;
    std::shared_ptr<ButtonWithContent> content;
    // The content button stands at 300, 100 and its pictures are 100 wide, so the left covers x
    // 300 to 400 and the right 400 to 500. The two points are their centres, and the third lies
    // outside both buttons.
    const platform::Point leftPicture{350, 150}, rightPicture{450, 150}, nowhere{800, 600};
};

TEST_F(ClickButtonTest, AClickIsAPressAndAReleaseOverTheButton) {
    host.tap(centre(*simple));
    host.tap(leftPicture);
    EXPECT_EQ(takeHeard(), (Strings{"simple btnClicked", "content btnClicked"}));

    // Letting go elsewhere is no click, for either.
    host.press(centre(*simple));
    // The press must be forgotten here as well, or it could pair up with a later release and be
    // heard as a click.
    host.release(nowhere);
    host.press(leftPicture);
    host.release(nowhere);
    EXPECT_TRUE(takeHeard().empty());

    // From one picture of the button to another is still a click of the button.
    host.press(leftPicture);
    host.release(rightPicture);
    EXPECT_EQ(takeHeard(), Strings{"content btnClicked"});
}

TEST_F(ClickButtonTest, ThePointerGoesToTheSimpleButtonAsAWholeAndToTheContentPictures) {
    // The face shape lies under this point, yet the button itself is found: its children do not
    // take the pointer.
    EXPECT_EQ(host.input().hitTest(centre(*simple)), simple);
    EXPECT_EQ(host.input().hitTest(leftPicture), content->getChildByName("left"));
    EXPECT_TRUE(simple->handCursor());
    EXPECT_TRUE(content->handCursor());
}

TEST_F(ClickButtonTest, ActiveFromConstructionAndSwitchedOffAndOnAgain) {
    // This button has no artwork and never reaches the stage, so being active comes from its
    // construction and not from an arrival.
    auto made = orvo::display::core::CoreMC::make<SimpleButton>();
    EXPECT_TRUE(made->isActivated());
    EXPECT_TRUE(orvo::display::core::CoreMC::make<ButtonWithContent>()->isActivated());

    simple->deactivate();
    content->deactivate();
    // Switching off twice must do no more than once; a single activate has to be enough to undo
    // it.
    content->deactivate();
    EXPECT_FALSE(simple->handCursor());
    host.tap(centre(*simple));
    host.tap(leftPicture);
    EXPECT_TRUE(takeHeard().empty());

    simple->activate();
    content->activate();
    // A repeated activate must not listen to the pictures twice, or the one tap below would be
    // heard as two clicks.
    content->activate();
    host.tap(centre(*simple));
    host.tap(rightPicture);
    // The test's own listeners were added once in SetUp and hear again without being renewed, so
    // switching off leaves them in place.
    EXPECT_EQ(takeHeard(), (Strings{"simple btnClicked", "content btnClicked"}));
}

}  // namespace
