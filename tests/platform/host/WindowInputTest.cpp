#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/WindowInput.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/input/PointerEvent.hpp"

using namespace platform;

namespace {

// A window twice as wide as the stage is tall-fitted: scale 1, bars of 512 points on either side.
class WindowInputTest : public ::testing::Test {
protected:
    WindowInputTest()
        : runtime(std::make_unique<VirtualClock>()), stage(Stage::create()), router(stage), window(router) {
        window.setWindowSize(2048, 768);
        target = std::make_shared<Shape>();
        target->graphics().beginFill(0x00FF00);
        target->graphics().drawRect(0, 0, 100, 100);
        target->setX(200);
        target->setY(300);
        stage->addChild(target);
        for (const char* type : {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP, PointerEvent::CLICK})
            target->addEventListener(type, [this](Event& e) {
                auto& pe = static_cast<PointerEvent&>(e);
                heard.push_back(e.type() + " " + std::to_string(static_cast<int>(pe.localX())) + "," +
                                std::to_string(static_cast<int>(pe.localY())));
            });
    }

    Runtime runtime;
    std::shared_ptr<Stage> stage;
    InputRouter router;
    WindowInput window;
    std::shared_ptr<Shape> target;
    std::vector<std::string> heard;
};

TEST_F(WindowInputTest, MouseAndFingersLandOnTheStageThroughTheLetterbox) {
    window.mousePressed({512 + 210, 320});
    window.mouseReleased({512 + 250, 390});
    // A finger at a fraction of the window: x = 0.375 * 2048 = 768 points, 256 on the stage.
    window.finger(5, TouchPhase::Began, 0.375, 350.0 / 768);
    window.finger(5, TouchPhase::Ended, 0.375, 350.0 / 768);
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseDown 10,20", "mouseUp 50,90", "click 50,90",
                                               "mouseDown 56,50", "mouseUp 56,50", "click 56,50"}));
    // The margin is outside the stage: a press there is the stage's, not the target's.
    heard.clear();
    window.mousePressed({100, 350});
    window.mouseReleased({100, 350});
    EXPECT_TRUE(heard.empty());
}

TEST_F(WindowInputTest, MouseAndFingersDoNotTripOverEachOther) {
    window.finger(1, TouchPhase::Began, 0.375, 0.5);  // the finger holds the pointer
    window.mousePressed({768, 384});                  // dropped
    window.mouseReleased({768, 384});                 // not the mouse's press: dropped
    EXPECT_TRUE(router.pointerIsDown());
    window.finger(1, TouchPhase::Began, 0.375, 0.5);  // repeated: ignored
    window.finger(2, TouchPhase::Moved, 0.1, 0.1);    // never began: ignored
    window.finger(1, TouchPhase::Ended, 0.375, 0.5);
    window.finger(1, TouchPhase::Ended, 0.375, 0.5);  // lost twice: ignored
    EXPECT_FALSE(router.pointerIsDown());
    EXPECT_EQ(heard.size(), 3u);  // one press, one release, one click

    window.mouseReleased({768, 384});  // a release with no press
    window.setWindowSize(0, 0);        // a minimised window still maps to numbers
    window.mouseMoved({10, 10});
    EXPECT_TRUE(window.sawPointer());
}

TEST_F(WindowInputTest, LeavingTheWindowEndsTheHoverUnlessTheButtonIsHeld) {
    target->setHandCursor(true);
    window.mouseMoved({512 + 250, 350});
    EXPECT_TRUE(router.handCursor());
    window.mousePressed({512 + 250, 350});
    window.mouseLeft();
    EXPECT_TRUE(router.handCursor());  // held: the pointer is still the target's
    window.mouseReleased({512 + 250, 350});
    window.mouseLeft();
    EXPECT_FALSE(router.handCursor());
    router.refreshHover();  // a tree refresh does not bring the hover back while away
    EXPECT_FALSE(router.handCursor());
}

}  // namespace
