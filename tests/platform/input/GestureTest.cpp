/*
 * Plays scripted touches at a pinch and a pan recognizer that share one page, then checks the
 * begin, change and end reports they send. Most tests go through the input router, which picks
 * what a finger lands on; the last one calls a recognizer's touch methods directly. Listeners set
 * up by the fixture turn each event into a plain Report in a vector, so a test plays its touches
 * first and compares counts, types and figures afterwards. An id has to begin before it moves or
 * ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/GestureEvent.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/input/PanGesture.hpp"
#include "platform/input/PinchGesture.hpp"

using namespace platform;

namespace {

// Holds copies of the event's figures, so the checks can run long after the event has been sent.
struct Report {
    std::string type;
    double scale, cx, cy, dx, dy;
};

// A page (300..700 x 200..600 on the stage) with a pinch and a pan on it, fed through the input router.
class GestureTest : public ::testing::Test {
protected:
    GestureTest() : runtime(std::make_unique<VirtualClock>()) {
        stage = Stage::create();
        router = std::make_unique<InputRouter>(stage);
        page = std::make_shared<Shape>();
        page->graphics().beginFill(0xCCCCCC);
        page->graphics().drawRect(0, 0, 400, 400);
        page->setX(300);
        page->setY(200);
        stage->addChild(page);
        pinch = std::make_shared<PinchGesture>(page);
        pan = std::make_shared<PanGesture>(page);
        // The recorders are attached before a test can add its own listeners, so a report is
        // already stored when a test's listener resets the gesture.
        record(pinch, pinches);
        record(pan, pans);
        router->addGesture(pinch);
        router->addGesture(pan);
    }

    // The vector is captured by reference and must stay alive for as long as the recognizer may
    // send events.
    static void record(const std::shared_ptr<GestureRecognizer>& g, std::vector<Report>& into) {
        for (const char* type :
             {GestureEvent::GESTURE_BEGAN, GestureEvent::GESTURE_CHANGED, GestureEvent::GESTURE_ENDED})
            g->addEventListener(type, [&into](Event& e) {
                // The cast is unchecked; it relies on these three types being sent as
                // GestureEvent.
                auto& ge = static_cast<GestureEvent&>(e);
                into.push_back({ge.type(), ge.scale(), ge.centre().x, ge.centre().y, ge.dx(), ge.dy()});
            });
    }

    void touch(int64_t id, TouchPhase phase, double x, double y) { router->touch(id, phase, {x, y}); }

    // Declared first, so it exists before the stage, router and gestures are made and is destroyed
    // after them.
    Runtime runtime;
    std::shared_ptr<Stage> stage;
    std::unique_ptr<InputRouter> router;
    std::shared_ptr<Shape> page;
    std::shared_ptr<PinchGesture> pinch;
    std::shared_ptr<PanGesture> pan;
    std::vector<Report> pinches, pans;
};

TEST_F(GestureTest, PinchAndPanRunTogetherWithFiguresSinceThePreviousReport) {
    touch(1, TouchPhase::Began, 400, 400);
    touch(2, TouchPhase::Began, 500, 400);
    EXPECT_TRUE(pinches.empty());
    EXPECT_TRUE(pans.empty());

    touch(2, TouchPhase::Moved, 520, 400);  // distance 100 -> 120, centre 450 -> 460
    touch(2, TouchPhase::Moved, 580, 400);  // 120 -> 180, centre 460 -> 490
    // The fingers are now 180 apart in x and 60 in y, so the factor is about 189.7 / 180 = 1.054.
    touch(1, TouchPhase::Moved, 400, 460);  // 180 -> 189.7, centre (490, 430)
    touch(2, TouchPhase::Ended, 580, 400);  // the pinch ends, the pan goes on with one finger
    // The pan measures from the finger's own last place, (400, 460), giving (20, 10). Measured
    // from the old centre (490, 430) it would give (-70, 40).
    touch(1, TouchPhase::Moved, 420, 470);  // no jump from the centre moving to the single finger
    touch(1, TouchPhase::Ended, 420, 470);

    ASSERT_EQ(pinches.size(), 4u);
    EXPECT_EQ(pinches[0].type, GestureEvent::GESTURE_BEGAN);
    EXPECT_DOUBLE_EQ(pinches[0].scale, 1.2);
    EXPECT_DOUBLE_EQ(pinches[0].cx, 460);
    EXPECT_DOUBLE_EQ(pinches[0].cy, 400);
    EXPECT_EQ(pinches[1].type, GestureEvent::GESTURE_CHANGED);
    EXPECT_DOUBLE_EQ(pinches[1].scale, 1.5);
    EXPECT_DOUBLE_EQ(pinches[1].cx, 490);
    EXPECT_NEAR(pinches[2].scale, std::hypot(180, 60) / 180, 1e-12);
    EXPECT_DOUBLE_EQ(pinches[2].cy, 430);
    EXPECT_EQ(pinches[3].type, GestureEvent::GESTURE_ENDED);
    // The end report carries the neutral factor, so a listener that multiplies by every report is
    // not thrown off by it.
    EXPECT_DOUBLE_EQ(pinches[3].scale, 1);
    // Applied one after another the factors give the whole change of distance.
    EXPECT_NEAR(pinches[0].scale * pinches[1].scale * pinches[2].scale, std::hypot(180, 60) / 100, 1e-12);

    ASSERT_EQ(pans.size(), 5u);
    EXPECT_EQ(pans[0].type, GestureEvent::GESTURE_BEGAN);
    // The first report already includes the movement that started the pan, 450 to 460, so none of
    // it is lost.
    EXPECT_DOUBLE_EQ(pans[0].dx, 10);
    EXPECT_DOUBLE_EQ(pans[1].dx, 30);
    EXPECT_DOUBLE_EQ(pans[2].dx, 0);
    EXPECT_DOUBLE_EQ(pans[2].dy, 30);
    EXPECT_EQ(pans[3].type, GestureEvent::GESTURE_CHANGED);
    EXPECT_DOUBLE_EQ(pans[3].dx, 20);
    EXPECT_DOUBLE_EQ(pans[3].dy, 10);
    EXPECT_EQ(pans[4].type, GestureEvent::GESTURE_ENDED);
    for (const auto& p : pans) EXPECT_DOUBLE_EQ(p.scale, 1);
}

TEST_F(GestureTest, SmallMovesAndTouchesElsewhereStartNothing) {
    touch(1, TouchPhase::Began, 400, 400);
    touch(1, TouchPhase::Moved, 405, 403);  // within the slop: a tap that wobbled
    touch(1, TouchPhase::Ended, 405, 403);
    touch(2, TouchPhase::Began, 100, 100);  // off the page
    // (300, 300) is on the page's edge, but the finger came down elsewhere, and where a touch
    // begins decides whether the gesture gets it.
    touch(2, TouchPhase::Moved, 300, 300);
    touch(2, TouchPhase::Ended, 300, 300);
    EXPECT_TRUE(pans.empty());
    EXPECT_TRUE(pinches.empty());
}

TEST_F(GestureTest, ResetDropsTheGestureAndDisposeSilencesIt) {
    touch(1, TouchPhase::Began, 400, 400);
    touch(1, TouchPhase::Moved, 450, 400);
    ASSERT_EQ(pans.size(), 1u);
    // The finger is still down for the router, which goes on accepting its moves; the recognizer
    // has to ignore them by itself.
    pan->reset();
    EXPECT_FALSE(pan->active());
    touch(1, TouchPhase::Moved, 500, 400);
    touch(1, TouchPhase::Ended, 500, 400);
    EXPECT_EQ(pans.size(), 1u);  // no change and no end after the reset

    touch(2, TouchPhase::Began, 400, 400);  // a new touch starts a new gesture
    touch(2, TouchPhase::Moved, 420, 400);
    ASSERT_EQ(pans.size(), 2u);
    EXPECT_EQ(pans[1].type, GestureEvent::GESTURE_BEGAN);
    // Counted from the new touch's start at 400, with nothing left over from the dropped gesture.
    EXPECT_DOUBLE_EQ(pans[1].dx, 20);

    // Disposed in the middle of a pan: neither an end for finger 2 nor a begin for the fresh
    // finger 3 may be added.
    pan->dispose();
    touch(2, TouchPhase::Moved, 480, 400);
    touch(2, TouchPhase::Ended, 480, 400);
    touch(3, TouchPhase::Began, 400, 400);
    touch(3, TouchPhase::Moved, 480, 400);
    EXPECT_EQ(pans.size(), 2u);
    EXPECT_TRUE(pan->disposed());
    EXPECT_EQ(pan->target(), nullptr);
}

TEST_F(GestureTest, AListenerThatResetsMidReportLeavesNoHalfState) {
    // Runs while the pinch is still sending its first report, brought on by the move from distance
    // 100 to 200. The two lifts that follow must not produce an end report.
    pinch->addEventListener(GestureEvent::GESTURE_BEGAN, [this](Event&) { pinch->reset(); });
    touch(1, TouchPhase::Began, 400, 400);
    touch(2, TouchPhase::Began, 500, 400);
    touch(2, TouchPhase::Moved, 600, 400);
    touch(2, TouchPhase::Ended, 600, 400);
    touch(1, TouchPhase::Ended, 400, 400);
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_FALSE(pinch->active());
}

TEST_F(GestureTest, FedDirectlyFingersOnTopOfEachOtherNeverGiveAnInfiniteFactor) {
    // Not added to the router, so the recognizer's own checks are what is tested here.
    auto solo = std::make_shared<PinchGesture>(page);
    std::vector<Report> got;
    record(solo, got);
    solo->touchBegan(1, {400, 400});
    solo->touchBegan(2, {400, 400});
    // The distance goes from 0 to 50 and then back to 0, so a plain quotient would be infinite
    // first and zero next.
    solo->touchMoved(2, {450, 400});
    solo->touchMoved(2, {400, 400});
    ASSERT_EQ(got.size(), 2u);
    for (const auto& r : got) EXPECT_TRUE(std::isfinite(r.scale) && r.scale > 0);
    // Finger 1 has not been lifted, so a second begin with its id is refused.
    EXPECT_THROW(solo->touchBegan(1, {0, 0}), ArgumentError);
    EXPECT_THROW(solo->touchMoved(1, {INFINITY, 0}), ArgumentError);
}

}  // namespace
