/*
 * Checks how a button turns pointer presses and setState calls into a frame, an armed flag and
 * reported events. Two buttons with the same art, one plain and one toggle, are placed on the
 * stage before each test. The tests drive them through the scripted pointer or directly, then
 * compare the frame and arming with the events recorded since the last takeHeard(). Because that
 * call empties the record, every expectation covers only what happened after the previous one.
 */
#include "orvo/display/components/buttons/CoreButton.hpp"

#include <gtest/gtest.h>

#include "orvo/display/components/buttons/ButtonFixture.hpp"
#include "platform/core/Error.hpp"
#include "platform/input/PointerEvent.hpp"

namespace {

using orvo::display::components::buttons::CoreButton;
using orvo::enum_::states::ButtonState;
using orvo_test::ButtonFixture;
using orvo_test::PushButton;
using orvo_test::ToggleButton;
using Strings = std::vector<std::string>;

class CoreButtonTest : public ButtonFixture {
protected:
    void SetUp() override {
        // The art is 100 by 50, so push covers x 100 to 200 and y 100 to 150 with its centre at
        // (150, 125), and toggle has its centre at (350, 125). The point nowhere, (700, 600), lies
        // outside both.
        doc = show(std::string(R"({"symbols": {)") + orvo_test::BUTTON_ART + R"(}, "children": [
            {"kind": "instance", "class": "test.PushButton", "symbol": "ButtonArt", "name": "push", "x": 100, "y": 100},
            {"kind": "instance", "class": "test.ToggleButton", "symbol": "ButtonArt", "name": "toggle", "x": 300, "y": 100}
        ]})");
        push = child<PushButton>(*doc, "push");
        toggle = child<ToggleButton>(*doc, "toggle");
        // A wrong class or name would leave a null pointer here; the fatal assertion ends the
        // set-up before listen() uses it.
        ASSERT_TRUE(push && toggle);
        listen(push, "push");
        listen(toggle, "toggle");
    }
    // The frame shown and whether presses are armed.
    static std::pair<int, bool> look(const CoreButton& b) { return {b.currentFrame(), b.isActivated()}; }

    std::shared_ptr<platform::TimelineClip> doc;
    std::shared_ptr<PushButton> push;
    std::shared_ptr<ToggleButton> toggle;
    const platform::Point nowhere{700, 600};
};

TEST_F(CoreButtonTest, TheAbstractBaseIsRefused) {
    try {
        // A try block instead of EXPECT_THROW, because the message is checked too. FAIL() returns
        // from the test, so a button that does get made cannot pass unnoticed.
        orvo::display::core::CoreMC::make<CoreButton>();
        FAIL() << "a CoreButton itself was made";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "An abstract class cannot be instanciated.");
    }
    // Creation by name is refused with a different error type than creation from code.
    EXPECT_THROW(platform::ClassRegistry::instance().create("orvo.display.components.buttons.CoreButton"),
                 platform::ArgumentError);
}

TEST_F(CoreButtonTest, FirstArrivalOnTheStageShowsUpArmedWithTheHandCursor) {
    EXPECT_EQ(push->state(), ButtonState::UP);
    EXPECT_EQ(look(*push), (std::pair{1, true}));
    EXPECT_TRUE(push->handCursor());
    EXPECT_FALSE(push->isToggle());
    EXPECT_TRUE(toggle->isToggle());
    // The button takes the pointer as a whole.
    EXPECT_EQ(host.input().hitTest(centre(*push)), push);
}

TEST_F(CoreButtonTest, AClickIsAPressOnTheButtonAndAReleaseAnywhere) {
    struct Case {
        const char* where;
        platform::Point release;
    } cases[] = {{"over it", centre(*push)}, {"on nothing", nowhere}, {"on another button", centre(*toggle)}};
    // The same button is used for all three releases, so each round also shows that the previous
    // one left it up and armed.
    for (const Case& c : cases) {
        host.press(centre(*push));
        EXPECT_EQ(push->state(), ButtonState::DOWN) << c.where;
        EXPECT_EQ(push->currentFrame(), 2) << c.where;
        EXPECT_TRUE(takeHeard().empty()) << "nothing is reported at the press";
        host.move(c.release);
        host.release(c.release);
        EXPECT_EQ(look(*push), (std::pair{1, true})) << c.where;
        EXPECT_EQ(takeHeard(), Strings{"push btnClicked"}) << "released " << c.where;
        // In the third case the pointer is released over toggle, which must not take that as a
        // press of its own.
        EXPECT_EQ(toggle->state(), ButtonState::UP);
    }
    // A press that began elsewhere and ends over the button is no click of it.
    host.press(nowhere);
    host.release(centre(*push));
    EXPECT_TRUE(takeHeard().empty());
}

TEST_F(CoreButtonTest, AToggleFlipsAtThePressAndReportsAtTheRelease) {
    std::vector<int> framesAtReport;
    // listen() already put a listener on btnPressed in the set-up. The qualified call adds this
    // one beside it; through the clip's own addEventListener it would be dropped. It records the
    // state's value during the event, which shows whether the flip comes before the report.
    toggle->platform::EventDispatcher::addEventListener(
        "btnPressed", [&](platform::Event&) { framesAtReport.push_back(toggle->state()->value); });
    host.press(centre(*toggle));
    EXPECT_EQ(toggle->currentFrame(), 2);
    EXPECT_TRUE(takeHeard().empty());
    // Releasing away from the button still reports, as with a plain button, but does not flip the
    // state back.
    host.release(nowhere);
    EXPECT_EQ(takeHeard(), Strings{"toggle btnPressed"});
    EXPECT_EQ(toggle->currentFrame(), 2) << "the state stays as the press left it";

    // The second press flips from 2 back to 1, so the values seen at the two reports are 2 and
    // then 1.
    host.tap(centre(*toggle));
    EXPECT_EQ(takeHeard(), Strings{"toggle btnPressed"});
    EXPECT_EQ(toggle->currentFrame(), 1);
    EXPECT_EQ(framesAtReport, (std::vector<int>{2, 1}));
}

TEST_F(CoreButtonTest, SetStateTableOfLooksAndArming) {
    // Each row from a fresh up, armed button: the calls, then the frame and arming, and whether a tap
    // then clicks.
    struct Case {
        const char* name;
        std::function<void(CoreButton&)> calls;
        int frame;
        bool armed;
        // Whether the tap made after the calls is reported as one event; it follows the armed flag
        // in every row.
        bool tapClicks;
    } cases[] = {
        {"disabled", [](CoreButton& b) { b.setState(ButtonState::DISABLED); }, 3, false, false},
        {"disabled then up",
         [](CoreButton& b) {
             b.setState(ButtonState::DISABLED);
             b.setState(ButtonState::UP);
         },
         1, true, true},
        {"disabled then down",
         [](CoreButton& b) {
             b.setState(ButtonState::DISABLED);
             b.setState(ButtonState::DOWN);
         },
         2, true, true},
        {"deactivated keeps its frame", [](CoreButton& b) { b.deactivate(); }, 1, false, false},
        {"up again while deactivated changes nothing",
         [](CoreButton& b) {
             // Setting the state it already has does not re-arm the button, whereas a real change
             // of state does, as the rows with DISABLED or DOWN show.
             b.deactivate();
             b.setState(ButtonState::UP);
         },
         1, false, false},
        {"down while deactivated re-arms",
         [](CoreButton& b) {
             b.deactivate();
             b.setState(ButtonState::DOWN);
         },
         2, true, true},
        {"activate twice",
         [](CoreButton& b) {
             b.activate();
             b.activate();
         },
         1, true, true},
    };
    for (const Case& c : cases) {
        // Both calls are needed to get back to the start. After a row that ends up but
        // deactivated, setState(UP) changes nothing and only activate() re-arms; after a row that
        // ends disabled, setState(UP) brings back the first frame.
        push->setState(ButtonState::UP);
        push->activate();
        // Empties the record so that the count below holds nothing but this row's tap.
        takeHeard();
        c.calls(*push);
        EXPECT_EQ(look(*push), (std::pair{c.frame, c.armed})) << c.name;
        // The hand cursor must go along with arming: shown when presses count, hidden when they do
        // not.
        EXPECT_EQ(push->handCursor(), c.armed) << c.name;
        host.tap(centre(*push));
        EXPECT_EQ(takeHeard().size(), c.tapClicks ? 1u : 0u) << c.name;
    }
}

TEST_F(CoreButtonTest, DisabledWhilePressedIgnoresTheReleaseUntilAnotherStateIsSet) {
    host.press(centre(*push));
    // Disabling between press and release drops the pending click: the release neither reports nor
    // takes the button back to its first frame.
    push->setState(ButtonState::DISABLED);
    host.release(centre(*push));
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(push->currentFrame(), 3);
    host.tap(centre(*push));
    EXPECT_TRUE(takeHeard().empty());

    push->setState(ButtonState::UP);
    host.tap(centre(*push));
    EXPECT_EQ(takeHeard(), Strings{"push btnClicked"});
}

TEST_F(CoreButtonTest, NeverOnTheStageMeansNoStateAndNoPresses) {
    // Made through the registry and not attached to any parent, so its set-up on the stage has not
    // run yet.
    auto offStage =
        std::dynamic_pointer_cast<PushButton>(platform::ClassRegistry::instance().create("test.PushButton"));
    ASSERT_TRUE(offStage);
    listen(offStage, "off");
    EXPECT_EQ(offStage->state(), nullptr);
    // The events are dispatched straight to the button, because the scripted pointer cannot hit
    // something that is not on the stage.
    offStage->dispatchEvent(platform::PointerEvent(platform::PointerEvent::MOUSE_DOWN, {}, {}, true));
    offStage->dispatchEvent(platform::PointerEvent(platform::PointerEvent::MOUSE_UP, {}, {}, false));
    EXPECT_EQ(offStage->state(), nullptr);
    EXPECT_TRUE(takeHeard().empty());

    // Its first arrival sets it up; leaving and coming back does not set it up again.
    doc->addChild(offStage);
    EXPECT_EQ(offStage->state(), ButtonState::UP);
    // DISABLED serves as a marker here. A second set-up would put the button back to UP, so
    // finding DISABLED after the return proves that it ran only once.
    offStage->setState(ButtonState::DISABLED);
    doc->removeChild(offStage);
    doc->addChild(offStage);
    EXPECT_EQ(offStage->state(), ButtonState::DISABLED);
}

TEST_F(CoreButtonTest, ThreeLooksRenderDistinctly) {
    push->setState(ButtonState::DOWN);
    toggle->setState(ButtonState::DISABLED);
    auto shot = host.capture();
    // Captures shot by reference, so once shot is reassigned further down the same lambda reads
    // the new picture. A capture is a snapshot and does not follow later state changes.
    auto pixel = [&](const CoreButton& b) {
        auto p = centre(b);
        return shot->getPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Frame 2 of the art for DOWN; the others are frame 3 for DISABLED and frame 1 for UP, so a
    // wrong frame gives a wrong colour.
    EXPECT_EQ(pixel(*push), 0x1A6AA0u);
    EXPECT_EQ(pixel(*toggle), 0x9A9A9Au);
    push->setState(ButtonState::UP);
    shot = host.capture();
    EXPECT_EQ(pixel(*push), 0x40A50Au);
}

}  // namespace
