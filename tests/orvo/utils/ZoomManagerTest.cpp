#include "orvo/utils/ZoomManager.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/input/PanGesture.hpp"
#include "platform/input/PinchGesture.hpp"
#include "platform/tween/Tween.hpp"

namespace {

using orvo::utils::ZoomManager;
using platform::Point;
using platform::TouchPhase;

// A page of the stage's size under scripted touches on the headless host, with a zoom manager attached
// the way the master container does it.
class ZoomManagerTest : public ::testing::Test {
protected:
    ZoomManagerTest() {
        page = std::make_shared<platform::Container>();
        auto art = std::make_shared<platform::Shape>();
        art->graphics().beginFill(0x3366cc);
        art->graphics().drawRect(0, 0, 1024, 768);
        page->addChild(art);
        host.stage().addChild(page);
        zoom = std::make_unique<ZoomManager>(page, platform::Rect::of(0, 0, 1024, 768));
        zoom->activate();
    }
    ~ZoomManagerTest() override { platform::Tween::killAll(); }

    // Two fingers about `centre`, their distance going from `from` to `to` in `steps` even moves.
    void pinch(Point centre, double from, double to, int steps = 4, bool lift = true) {
        host.touch(1, TouchPhase::Began, {centre.x - from / 2, centre.y});
        host.touch(2, TouchPhase::Began, {centre.x + from / 2, centre.y});
        for (int i = 1; i <= steps; ++i) {
            double d = from + (to - from) * i / steps;
            host.touch(1, TouchPhase::Moved, {centre.x - d / 2, centre.y});
            host.touch(2, TouchPhase::Moved, {centre.x + d / 2, centre.y});
            host.advanceTicks(1);
        }
        if (lift) {
            host.touch(1, TouchPhase::Ended, {centre.x - to / 2, centre.y});
            host.touch(2, TouchPhase::Ended, {centre.x + to / 2, centre.y});
        }
    }
    // One finger from `from`, moved by (dx, dy) in `steps` even moves, then lifted.
    void drag(Point from, double dx, double dy, int steps = 4) {
        host.touch(3, TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            host.touch(3, TouchPhase::Moved, {from.x + dx * i / steps, from.y + dy * i / steps});
            host.advanceTicks(1);
        }
        host.touch(3, TouchPhase::Ended, {from.x + dx, from.y + dy});
    }
    void settle() { host.advanceMs(ZoomManager::TWEEN_DUR * 1000 + 100); }

    platform::HeadlessHost host;
    std::shared_ptr<platform::Container> page;
    std::unique_ptr<ZoomManager> zoom;
};

TEST_F(ZoomManagerTest, APinchScalesAboutThePointBetweenTheFingersAndThenAllowsPanning) {
    EXPECT_FALSE(zoom->isPanOn());
    // One report: twice the distance, centred between the fingers where they stand then.
    host.touch(1, TouchPhase::Began, {200, 200});
    host.touch(2, TouchPhase::Began, {400, 200});
    host.touch(2, TouchPhase::Moved, {600, 200});
    const Point under = page->localToGlobal({400, 200});
    EXPECT_NEAR(under.x, 400, 1e-6);
    EXPECT_NEAR(under.y, 200, 1e-6);
    host.touch(1, TouchPhase::Ended, {200, 200});
    host.touch(2, TouchPhase::Ended, {600, 200});
    settle();
    EXPECT_NEAR(page->scaleX(), 2, 1e-9);
    EXPECT_NEAR(page->scaleY(), 2, 1e-9);
    EXPECT_NEAR(page->x(), -400, 1e-6);
    EXPECT_NEAR(page->y(), -200, 1e-6);
    EXPECT_EQ(zoom->bounds(), platform::Rect::of(-1024, -768, 1024, 768));
    EXPECT_TRUE(zoom->isPanOn());

    drag({500, 400}, -100, -50);
    EXPECT_NEAR(page->x(), -500, 1e-6);
    EXPECT_NEAR(page->y(), -250, 1e-6);

    // The start of the next pinch turns panning off again.
    pinch({500, 400}, 200, 260, 2, false);
    EXPECT_FALSE(zoom->isPanOn());
}

TEST_F(ZoomManagerTest, AFingerLeftDownAfterThePinchDoesNotPanUntilANewTouch) {
    // Panning off (as it is at scale 1) drops whatever the pan recogniser followed when a pinch begins, so
    // the finger that stays down after the first zoom moves nothing.
    host.touch(1, TouchPhase::Began, {200, 200});
    host.touch(2, TouchPhase::Began, {400, 200});
    host.touch(2, TouchPhase::Moved, {600, 200});
    host.touch(2, TouchPhase::Ended, {600, 200});
    settle();
    ASSERT_NEAR(page->scaleX(), 2, 1e-9);
    ASSERT_TRUE(zoom->isPanOn());
    for (int i = 1; i <= 4; ++i) {
        host.touch(1, TouchPhase::Moved, {200.0 - 25 * i, 200.0 - 12 * i});
        host.advanceTicks(1);
    }
    host.touch(1, TouchPhase::Ended, {100, 152});
    settle();
    EXPECT_NEAR(page->x(), -400, 1e-6);
    EXPECT_NEAR(page->y(), -200, 1e-6);

    drag({500, 400}, -100, -50);
    EXPECT_NEAR(page->x(), -500, 1e-6);
    EXPECT_NEAR(page->y(), -250, 1e-6);
}

TEST_F(ZoomManagerTest, AtScaleOneADragMovesNothing) {
    drag({500, 400}, 200, 150);
    settle();
    EXPECT_EQ(page->x(), 0);
    EXPECT_EQ(page->y(), 0);
    EXPECT_FALSE(zoom->isPanOn());
}

TEST_F(ZoomManagerTest, PinchesBeyondTheLimitsGlideBackInTheGlideTime) {
    struct Case {
        const char* what;
        double from, to;
        double scale;  // after the glide
        bool panOn;
    };
    const Case cases[] = {
        {"released below 1", 400, 200, 1, false},
        {"beyond 2.5", 100, 400, 2.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zoom->resetTarget();
        zoom->activate();
        pinch({400, 300}, c.from, c.to);
        EXPECT_NE(page->scaleX(), c.scale) << "the last report overshoots";
        host.advanceMs(ZoomManager::TWEEN_DUR * 1000 / 2);
        EXPECT_NE(page->scaleX(), c.scale) << "still gliding";
        host.advanceMs(ZoomManager::TWEEN_DUR * 1000 / 2 + 50);
        EXPECT_DOUBLE_EQ(page->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(page->scaleY(), c.scale);
        EXPECT_EQ(zoom->isPanOn(), c.panOn);
        if (c.scale == 1) {
            EXPECT_EQ(page->x(), 0);
            EXPECT_EQ(page->y(), 0);
        }
    }
}

TEST_F(ZoomManagerTest, AGlideBackToTheMaximumCanLeaveThePageOutsideUntilTheNextPan) {
    // Carried to about 4 near (900, 700), glided back to 2.5 about the page's own origin.
    pinch({900, 700}, 100, 400, 2);
    settle();
    ASSERT_DOUBLE_EQ(page->scaleX(), 2.5);
    const double x = page->x(), y = page->y();
    EXPECT_LT(x, -1536);  // beyond the bounds of 2.5
    EXPECT_LT(y, -1152);
    // The first report of the next pan glides back inside; its movement is dropped.
    host.touch(3, TouchPhase::Began, {500, 400});
    host.touch(3, TouchPhase::Moved, {500, 430});
    EXPECT_EQ(page->x(), x);
    EXPECT_EQ(page->y(), y);
    host.touch(3, TouchPhase::Ended, {500, 430});
    settle();
    EXPECT_EQ(zoom->bounds(), platform::Rect::of(-1536, -1152, 1536, 1152));
    EXPECT_DOUBLE_EQ(page->x(), -1536);
    EXPECT_DOUBLE_EQ(page->y(), -1152);
}

TEST_F(ZoomManagerTest, APanStopsAtTheEdgeAndMovementWhileOutsideIsDropped) {
    host.touch(1, TouchPhase::Began, {10, 10});
    host.touch(2, TouchPhase::Began, {210, 10});
    host.touch(2, TouchPhase::Moved, {410, 10});  // scale 2 about (210, 10)
    host.touch(1, TouchPhase::Ended, {10, 10});
    host.touch(2, TouchPhase::Ended, {410, 10});
    settle();
    ASSERT_NEAR(page->x(), -210, 1e-6);
    ASSERT_NEAR(page->y(), -10, 1e-6);
    ASSERT_TRUE(zoom->isPanOn());
    struct Case {
        const char* what;
        double dx, dy;
        double x, y;
    };
    const Case cases[] = {
        // The first report moves to y 20; the next ones glide back to 0 and their x movement is lost.
        {"down past the bottom edge", 300, 90, -110, 0},
        {"left past the left edge", -2000, 0, -1024, 0},
    };
    for (const auto& c : cases) {
        drag({500, 400}, c.dx, c.dy, c.dy ? 3 : 4);
        settle();
        EXPECT_NEAR(page->x(), c.x, 1e-6) << c.what;
        EXPECT_NEAR(page->y(), c.y, 1e-6) << c.what;
    }
}

TEST_F(ZoomManagerTest, AResetDuringAGlideBackKeepsTheTargetAtScaleOneInItsPlace) {
    // Released beyond the maximum: the glide back to 2.5 is still running when the movie is put back, as
    // when the next movie is shown at once; a cached movie must come back at scale 1 where it stood.
    pinch({900, 700}, 100, 400, 2);
    ASSERT_GT(page->scaleX(), 2.5);
    host.advanceMs(ZoomManager::TWEEN_DUR * 1000 / 4);
    zoom->resetTarget();
    zoom->destroy();
    settle();
    EXPECT_EQ(page->scaleX(), 1);
    EXPECT_EQ(page->scaleY(), 1);
    EXPECT_EQ(page->x(), 0);
    EXPECT_EQ(page->y(), 0);
}

TEST_F(ZoomManagerTest, ResetPutsTheTargetBackAndDestroyStopsEveryGesture) {
    page->setX(0);
    pinch({400, 300}, 200, 300);
    settle();
    ASSERT_GT(page->scaleX(), 1);
    zoom->resetTarget();
    EXPECT_EQ(page->scaleX(), 1);
    EXPECT_EQ(page->scaleY(), 1);
    EXPECT_EQ(page->x(), 0);
    EXPECT_EQ(page->y(), 0);

    auto pinchGesture = zoom->zoomGesture();
    zoom->destroy();
    EXPECT_TRUE(pinchGesture->disposed());
    pinch({400, 300}, 200, 300);
    settle();
    EXPECT_EQ(page->scaleX(), 1);

    // Deactivated, a fresh manager ignores pinches; its default position is where the target stood.
    page->setX(10);
    page->setY(20);
    ZoomManager other(page);
    EXPECT_EQ(other.defaultPosition(), (Point{10, 20}));
    other.activate();
    other.deactivate();
    pinch({400, 300}, 200, 300);
    settle();
    EXPECT_EQ(page->scaleX(), 1);
}

}  // namespace
