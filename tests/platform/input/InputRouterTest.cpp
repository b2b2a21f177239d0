#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/input/PointerEvent.hpp"

using namespace platform;

namespace {

// A stage with a button (two faces side by side inside it) and a separate panel:
//   button at (100,100): left face 0..50, right face 50..100 (local), both 50 high
//   panel at (400,100), 100x100
class InputRouterTest : public ::testing::Test {
protected:
    InputRouterTest() : runtime(std::make_unique<VirtualClock>()) {
        runtime.scheduler().setUncaughtErrorHandler([this](const std::string& m) { errors.push_back(m); });
        stage = Stage::create();
        stage->setName("stage");
        router = std::make_unique<InputRouter>(stage);
        button = std::make_shared<Container>();
        button->setName("button");
        button->setX(100);
        button->setY(100);
        left = face("left", 0);
        right = face("right", 50);
        button->addChild(left);
        button->addChild(right);
        panel = face("panel", 400);
        panel->setY(100);
        panel->setScaleX(2);
        stage->addChild(button);
        stage->addChild(panel);
        for (auto o :
             {std::static_pointer_cast<DisplayObject>(stage), std::static_pointer_cast<DisplayObject>(button),
              std::static_pointer_cast<DisplayObject>(left), std::static_pointer_cast<DisplayObject>(right),
              std::static_pointer_cast<DisplayObject>(panel)})
            listen(o);
    }

    static std::shared_ptr<Shape> face(const std::string& name, double x) {
        auto s = std::make_shared<Shape>();
        s->setName(name);
        s->graphics().beginFill(0xFF0000);
        s->graphics().drawRect(0, 0, 50, 50);
        s->setX(x);
        return s;
    }

    // Records "type target@listener" for every pointer event heard at or after its target.
    void listen(const std::shared_ptr<DisplayObject>& o) {
        for (const char* type :
             {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP, PointerEvent::RELEASE_OUTSIDE,
              PointerEvent::CLICK, PointerEvent::MOUSE_OVER, PointerEvent::MOUSE_OUT}) {
            std::weak_ptr<DisplayObject> weak = o;
            o->addEventListener(type, [this, weak](Event& e) {
                auto self = weak.lock();
                auto target = std::dynamic_pointer_cast<DisplayObject>(e.target());
                heard.push_back(e.type() + " " + (target ? target->name() : "?") + "@" +
                                (self ? self->name() : "?"));
            });
        }
    }

    std::vector<std::string> take() {
        auto out = heard;
        heard.clear();
        return out;
    }

    Runtime runtime;
    std::vector<std::string> errors;
    std::shared_ptr<Stage> stage;
    std::unique_ptr<InputRouter> router;
    std::shared_ptr<Container> button;
    std::shared_ptr<Shape> left, right, panel;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(InputRouterTest, PressAndReleaseOnOneObjectClicksItAndBubbles) {
    router->pointerDown({110, 110});
    EXPECT_EQ(take(), (Heard{"mouseOver left@left", "mouseOver left@button", "mouseOver left@stage",
                             "mouseDown left@left", "mouseDown left@button", "mouseDown left@stage"}));
    router->pointerUp({120, 120});
    EXPECT_EQ(take(), (Heard{"mouseUp left@left", "mouseUp left@button", "mouseUp left@stage",
                             "click left@left", "click left@button", "click left@stage"}));
}

TEST_F(InputRouterTest, ReleaseOnAnotherPartOfTheButtonClicksTheButtonWithoutLeavingIt) {
    router->pointerDown({110, 110});
    take();
    router->pointerUp({160, 110});
    // The left face was left, the button was not: only the face hears the release outside.
    EXPECT_EQ(take(), (Heard{"mouseOut left@left", "mouseOut left@button", "mouseOut left@stage",
                             "mouseOver right@right", "mouseOver right@button", "mouseOver right@stage",
                             "mouseUp right@right", "mouseUp right@button", "mouseUp right@stage",
                             "releaseOutside left@left", "click button@button", "click button@stage"}));
}

TEST_F(InputRouterTest, ReleaseElsewhereIsReleaseOutsideAndNeverAClick) {
    struct Case {
        Point release;
        Heard expected;
    } cases[] = {
        {{450, 110},  // over the panel
         {"mouseUp panel@panel", "mouseUp panel@stage", "releaseOutside left@left",
          "releaseOutside button@button"}},
        {{900, 700},  // over nothing: the stage
         {"mouseUp stage@stage", "releaseOutside left@left", "releaseOutside button@button"}},
    };
    for (const auto& c : cases) {
        router->pointerDown({110, 110});
        take();
        router->pointerUp(c.release);
        Heard got;
        for (const auto& h : take())
            if (h.rfind("mouseOver", 0) != 0 && h.rfind("mouseOut", 0) != 0) got.push_back(h);
        EXPECT_EQ(got, c.expected) << c.release.x;
        router->pointerMove({0, 0});
        take();
    }
}

TEST_F(InputRouterTest, PressOnTheStageAndReleaseOnAnObjectClicksNothing) {
    router->pointerDown({900, 700});
    take();
    router->pointerUp({110, 110});
    for (const auto& h : take()) EXPECT_EQ(h.find("click"), std::string::npos) << h;
}

TEST_F(InputRouterTest, OverAndOutFollowTheObjectUnderThePointer) {
    router->pointerMove({10, 10});  // the stage itself
    take();
    router->pointerMove({110, 110});
    EXPECT_EQ(take(), (Heard{"mouseOut stage@stage", "mouseOver left@left", "mouseOver left@button",
                             "mouseOver left@stage"}));
    router->pointerMove({115, 115});  // same object: nothing new
    EXPECT_EQ(take(), Heard{});
    router->pointerMove({450, 110});
    EXPECT_EQ(take(), (Heard{"mouseOut left@left", "mouseOut left@button", "mouseOut left@stage",
                             "mouseOver panel@panel", "mouseOver panel@stage"}));
    // The tree moves under a still pointer.
    panel->setX(600);
    router->refreshHover();
    EXPECT_EQ(take(), (Heard{"mouseOut panel@panel", "mouseOut panel@stage", "mouseOver stage@stage"}));
    // The pointer leaves the window: out, and no hover comes back until it moves again.
    router->pointerLeave();
    router->refreshHover();
    EXPECT_EQ(take(), (Heard{"mouseOut stage@stage"}));
    router->pointerMove({110, 110});
    EXPECT_EQ(take().size(), 3u);
}

// A still pointer's hover is tested again only after a display change; every change that decides what a
// point hits must count as one, or the hover would stick to an object that no longer takes the pointer.
TEST_F(InputRouterTest, AStillPointersHoverFollowsEveryChangeOfWhatThePointHits) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::string over;  // what the pointer is over afterwards
    };
    std::vector<Case> cases = {
        {"pointer input off", [&] { left->setPointerEnabled(false); }, "stage"},
        {"hidden", [&] { left->setVisible(false); }, "stage"},
        {"children's input handed to the container", [&] { button->setPointerChildren(false); }, "button"},
        {"removed", [&] { button->removeChild(left); }, "stage"},
        {"redrawn smaller", [&] { left->graphics().clear(); }, "stage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        router->pointerMove({110, 110});
        take();
        router->refreshHover();  // nothing changed: nothing sent
        EXPECT_EQ(take(), Heard{});
        c.apply();
        router->refreshHover();
        Heard heard = take();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), "mouseOver " + c.over + "@stage");
        // Put the tree back for the next case.
        left->setPointerEnabled(true);
        left->setVisible(true);
        button->setPointerChildren(true);
        if (!left->parent()) button->addChildAt(left, 0);
        left->graphics().clear();
        left->graphics().beginFill(0xFF0000);
        left->graphics().drawRect(0, 0, 50, 50);
        router->pointerMove({900, 700});
    }
}

TEST_F(InputRouterTest, PrimaryTouchActsAsThePointerOthersDoNot) {
    router->touch(7, TouchPhase::Began, {110, 110});
    EXPECT_TRUE(router->pointerIsDown());
    router->touch(8, TouchPhase::Began, {450, 110});  // a second finger presses nothing
    router->touch(8, TouchPhase::Ended, {450, 110});
    router->touch(7, TouchPhase::Moved, {115, 112});
    router->touch(7, TouchPhase::Ended, {115, 112});
    EXPECT_FALSE(router->pointerIsDown());
    Heard presses;
    for (const auto& h : take())
        if (h.find("@stage") != std::string::npos) presses.push_back(h);
    // A lifted finger hovers over nothing.
    EXPECT_EQ(presses, (Heard{"mouseOver left@stage", "mouseDown left@stage", "mouseUp left@stage",
                              "click left@stage", "mouseOut left@stage"}));

    // The first finger lifts before the second: the second never becomes the pointer.
    router->touch(1, TouchPhase::Began, {450, 110});
    router->touch(2, TouchPhase::Began, {110, 110});
    router->touch(1, TouchPhase::Ended, {450, 110});
    router->touch(2, TouchPhase::Ended, {110, 110});
    int downs = 0, clicks = 0;
    for (const auto& h : take()) {
        downs += h == "mouseDown panel@stage";
        clicks += h.rfind("click", 0) == 0 && h.find("@stage") != std::string::npos;
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    // Once every finger is up, the next one is the pointer again.
    router->touch(3, TouchPhase::Began, {110, 110});
    EXPECT_TRUE(router->pointerIsDown());
}

TEST_F(InputRouterTest, HandCursorAndPointerPositionInAnObjectsCoordinates) {
    button->setHandCursor(true);
    router->pointerMove({120, 130});
    EXPECT_TRUE(router->handCursor());  // over a face of the button
    Point local = router->pointerPosition(*right);
    EXPECT_DOUBLE_EQ(local.x, -30);
    EXPECT_DOUBLE_EQ(local.y, 30);
    router->pointerMove({480, 110});
    EXPECT_FALSE(router->handCursor());
    EXPECT_DOUBLE_EQ(router->pointerPosition(*panel).x, 40);  // panel is scaled by 2 from x = 400

    // The event's local point is in the target's space, whichever listener reads it.
    Point seen{-1, -1};
    stage->addEventListener(PointerEvent::MOUSE_DOWN,
                            [&](Event& e) { seen = static_cast<PointerEvent&>(e).localPoint(); });
    router->pointerDown({480, 120});
    EXPECT_DOUBLE_EQ(seen.x, 40);
    EXPECT_DOUBLE_EQ(seen.y, 20);

    panel->setScaleX(0);
    EXPECT_THROW(router->pointerPosition(*panel), ArgumentError);
}

TEST_F(InputRouterTest, ListenersMayThrowOrTearTheTreeDown) {
    left->addEventListener(PointerEvent::MOUSE_DOWN, [this](Event&) { button->removeChild(left); });
    left->addEventListener(PointerEvent::MOUSE_DOWN, [](Event&) { throw Error("boom"); });
    router->pointerDown({110, 110});
    router->pointerUp({110, 110});  // over the stage now: the face was taken away
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "boom");
    Heard clicks;
    for (const auto& h : take())
        if (h.rfind("click", 0) == 0 || h.rfind("releaseOutside", 0) == 0) clicks.push_back(h);
    EXPECT_EQ(clicks, (Heard{"releaseOutside left@left"}));

    // A freed press target is simply forgotten.
    router->pointerDown({450, 110});
    stage->removeChild(panel);
    panel.reset();
    EXPECT_NO_THROW(router->pointerUp({450, 110}));
}

TEST_F(InputRouterTest, RejectsInputThatCannotHappen) {
    EXPECT_THROW(router->pointerUp({0, 0}), ArgumentError);
    router->pointerDown({0, 0});
    EXPECT_THROW(router->pointerDown({0, 0}), ArgumentError);
    EXPECT_THROW(router->pointerMove({std::nan(""), 0}), ArgumentError);
    EXPECT_THROW(router->touch(1, TouchPhase::Moved, {0, 0}), ArgumentError);
    router->touch(1, TouchPhase::Began, {0, 0});
    EXPECT_THROW(router->touch(1, TouchPhase::Began, {0, 0}), ArgumentError);
    router->cancelAll();
    EXPECT_FALSE(router->pointerIsDown());
    EXPECT_FALSE(router->touchIsDown(1));
    EXPECT_THROW(InputRouter second(stage), Error);
}

}  // namespace
