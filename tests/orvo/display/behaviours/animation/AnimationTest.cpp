/*
 * Checks the in, out and reset of the fade, scale, rise, drop and none behaviours by running their
 * tweens on a virtual clock and reading the owner shape between ticks. The fixture holds the
 * runtime, an owner and a count of COMPLETE events, which watch() hooks to a behaviour; time moves
 * as the tests advance the scheduler. Making a behaviour already puts its owner into the start
 * condition, so the owner must be placed first.
 */
#include "orvo/display/behaviours/animation/Animation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvo/display/behaviours/animation/AnimationDrop.hpp"
#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "orvo/display/behaviours/animation/AnimationNone.hpp"
#include "orvo/display/behaviours/animation/AnimationRise.hpp"
#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Shape.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/tween/Tween.hpp"

namespace {

using namespace orvo::display::behaviours::animation;
using platform::Easing;

// A struct, so that Look is public and the free function expectLook can name it. Members are built
// from top to bottom: the runtime must exist before s can refer to its scheduler.
struct AnimationTest : ::testing::Test {
    platform::Runtime runtime{std::make_unique<platform::VirtualClock>()};
    platform::Scheduler& s = runtime.scheduler();
    std::shared_ptr<platform::Shape> owner = placed(0, 300, 1);
    int completes = 0;

    static std::shared_ptr<platform::Shape> placed(double x, double y, double scale) {
        auto shape = std::make_shared<platform::Shape>();
        shape->setX(x);
        shape->setY(y);
        shape->setScaleX(scale);
        shape->setScaleY(scale);
        return shape;
    }
    template <class A>
    std::shared_ptr<A> watch(std::shared_ptr<A> a) {
        a->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { ++completes; });
        return a;
    }
    // Ticks until the owner's tweens are over; the number of ticks they took.
    int ticksUntilIdle() {
        // Asks before each tick, so it returns 0 when nothing is running. The cap ends the loop
        // for a tween that would go on without end, and the 1000 it then returns is a count no
        // caller expects.
        int ticks = 0;
        while (platform::Tween::isTweening(owner) && ticks < 1000) {
            s.advanceTicks(1);
            ++ticks;
        }
        return ticks;
    }
    struct Look {
        double y, scaleX, scaleY, alpha;
        bool visible;
    };
    Look look() const {
        return {owner->y(), owner->scaleX(), owner->scaleY(), owner->alpha(), owner->visible()};
    }
};

void expectLook(const AnimationTest::Look& actual, const AnimationTest::Look& expected,
                const std::string& what) {
    EXPECT_DOUBLE_EQ(actual.y, expected.y) << what;
    EXPECT_DOUBLE_EQ(actual.scaleX, expected.scaleX) << what;
    EXPECT_DOUBLE_EQ(actual.scaleY, expected.scaleY) << what;
    EXPECT_DOUBLE_EQ(actual.alpha, expected.alpha) << what;
    EXPECT_EQ(actual.visible, expected.visible) << what;
}

// Each behaviour made on an owner at y 300, scale 1, fully opaque: its start condition at once, then the
// exact ends of its in and out tweens on the first frame at or after their durations (24 frames a second).
TEST_F(AnimationTest, StartConditionAndFrameExactEndsOfEachBehaviour) {
    // The ticks are the duration times 24, rounded up to a whole frame: 0.8 s gives 19.2 and so
    // 20, 1.5 s gives 36 and 1 s gives 24.
    struct Case {
        const char* name;
        // A factory and not a finished behaviour, because making one changes its owner at once and
        // each row gets a new owner in the loop.
        std::function<std::shared_ptr<Animation>(const std::shared_ptr<platform::Shape>&)> make;
        Look start, in, out;
        int ticks;  // of each tween
    } cases[] = {
        {"fade",
         [](auto o) { return std::make_shared<AnimationFade>(o); },
         {300, 1, 1, 0, true},
         {300, 1, 1, 1, true},
         {300, 1, 1, 0, false},
         20},
        {"fade 1.5 s",
         [](auto o) { return std::make_shared<AnimationFade>(o, 1.5); },
         {300, 1, 1, 0, true},
         {300, 1, 1, 1, true},
         {300, 1, 1, 0, false},
         36},
        {"scale",
         [](auto o) { return std::make_shared<AnimationScale>(o); },
         {300, 0, 0, 1, true},
         {300, 1, 1, 1, true},
         {300, 0, 0, 1, true},
         10},
        {"rise",
         [](auto o) { return std::make_shared<AnimationRise>(o); },
         {300, 0, 0, 0, true},
         {300, 1, 1, 1, true},
         {100, 1, 1, 0, false},
         10},
        {"balloon rise",
         [](auto o) { return std::make_shared<AnimationRise>(o, 1, 200, Easing::quadIn); },
         {300, 0, 0, 0, true},
         {300, 1, 1, 1, true},
         {100, 1, 1, 0, false},
         24},
        {"drop",
         [](auto o) { return std::make_shared<AnimationDrop>(o); },
         {200, 1, 1, 0, true},
         {300, 1, 1, 1, true},
         {200, 1, 1, 0, false},
         10},
        {"cube drop",
         [](auto o) { return std::make_shared<AnimationDrop>(o, 0.8); },
         {200, 1, 1, 0, true},
         {300, 1, 1, 1, true},
         {200, 1, 1, 0, false},
         20},
    };
    for (const Case& c : cases) {
        owner = placed(0, 300, 1);
        completes = 0;
        auto animation = watch(c.make(owner));
        expectLook(look(), c.start, std::string(c.name) + " start");

        animation->animateIn();
        // For the 0.8 s fade this is tick 19, at about 0.792 s, so no end may be reported yet;
        // tick 20, at about 0.833 s, is the first one past it.
        s.advanceTicks(c.ticks - 1);
        EXPECT_EQ(completes, 0) << c.name << " in, one frame early";
        s.advanceTicks(1);
        EXPECT_EQ(completes, 1) << c.name << " in";
        expectLook(look(), c.in, std::string(c.name) + " in");

        animation->animateOut();
        EXPECT_EQ(ticksUntilIdle(), c.ticks) << c.name << " out";
        EXPECT_EQ(completes, 2) << c.name << " out";
        expectLook(look(), c.out, std::string(c.name) + " out");

        // Nothing is remembered of in or out: the start condition comes back on request.
        animation->reset();
        // Visibility is expected as the out left it: after a fade-out the reset owner has alpha 0
        // and is still hidden, although it was visible at the start.
        expectLook(look(), {c.start.y, c.start.scaleX, c.start.scaleY, c.start.alpha, c.out.visible},
                   std::string(c.name) + " reset");
        EXPECT_EQ(completes, 2) << c.name << " reset with nothing running";
    }
}

TEST_F(AnimationTest, ScaleReturnsToThePlacedScaleWithAnOvershootAndLeavesWithoutOne) {
    owner = placed(10, 20, 0.5);
    auto scale = watch(std::make_shared<AnimationScale>(owner));
    EXPECT_EQ(owner->scaleX(), 0);
    EXPECT_EQ(owner->scaleY(), 0);

    scale->animateIn();
    double peak = 0;
    while (platform::Tween::isTweening(owner)) {
        s.advanceTicks(1);
        peak = std::max(peak, owner->scaleX());
    }
    // The highest value seen at a frame has to pass 0.525, which is 5 % above the placed 0.5,
    // before the tween ends on exactly 0.5.
    EXPECT_GT(peak, 0.5 * 1.05);
    EXPECT_EQ(owner->scaleX(), 0.5);
    EXPECT_EQ(owner->scaleY(), 0.5);

    scale->animateOut();
    double last = owner->scaleX();
    while (platform::Tween::isTweening(owner)) {
        s.advanceTicks(1);
        // An ease that overshoots would break one of these two bounds, by growing first or by
        // dipping below 0.
        EXPECT_LE(owner->scaleX(), last);
        EXPECT_GE(owner->scaleX(), 0);
        last = owner->scaleX();
    }
    EXPECT_EQ(owner->scaleX(), 0);
    EXPECT_EQ(owner->scaleY(), 0);
    EXPECT_EQ(completes, 2);
}

TEST_F(AnimationTest, ResetDuringATweenStopsItWhereItStandsAndReportsBeforeTheStartCondition) {
    auto drop = std::make_shared<AnimationDrop>(owner);
    std::vector<double> heightAtComplete;
    // Stores the height at the moment of the report. Being equal to midway, it shows that COMPLETE
    // came before reset() moved the owner to 200.
    drop->addEventListener(platform::Event::COMPLETE,
                           [&](platform::Event&) { heightAtComplete.push_back(owner->y()); });
    drop->animateIn();
    s.advanceTicks(3);
    const double midway = owner->y();
    ASSERT_GT(midway, 200);
    ASSERT_LT(midway, 300);

    drop->reset();
    ASSERT_EQ(heightAtComplete.size(), 1u);
    EXPECT_EQ(heightAtComplete[0], midway);
    EXPECT_EQ(owner->y(), 200);
    EXPECT_EQ(owner->alpha(), 0);
    EXPECT_FALSE(platform::Tween::isTweening(owner));
    // Twice the length of the in tween, so one left running would show as a second report or a
    // changed height.
    s.advanceTicks(20);
    EXPECT_EQ(heightAtComplete.size(), 1u);
    EXPECT_EQ(owner->y(), 200);
}

TEST_F(AnimationTest, RiseInLeavesTheHeightAloneAndOnlyTheOutMovesIt) {
    auto rise = std::make_shared<AnimationRise>(owner);
    rise->animateIn();
    while (platform::Tween::isTweening(owner)) {
        s.advanceTicks(1);
        EXPECT_EQ(owner->y(), 300);
    }
    rise->animateOut();
    // Up is a smaller y: the out goes from 300 to 100, the default distance of 200.
    s.advanceTicks(1);
    EXPECT_LT(owner->y(), 300);
    ticksUntilIdle();
    EXPECT_EQ(owner->y(), 100);
}

TEST_F(AnimationTest, AnOutDuringAnInTurnsBackFromWhereItStandsAndOnlyTheNewerReports) {
    auto fade = watch(std::make_shared<AnimationFade>(owner));
    fade->animateIn();
    s.advanceTicks(5);
    const double midway = owner->alpha();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 1);

    // The in has run 5 of its 20 ticks. The out replaces it and runs its full 20, one below and 19
    // counted, though it starts from an alpha below 1. The replaced in does not report, which
    // leaves one completion.
    fade->animateOut();
    s.advanceTicks(1);
    EXPECT_LT(owner->alpha(), midway);
    EXPECT_EQ(ticksUntilIdle(), 19);  // the out tween's own 0.8 s from where it started
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(owner->alpha(), 0);
    EXPECT_FALSE(owner->visible());

    // Hidden after the fade-out, and shown again as soon as the alpha starts to rise.
    fade->animateIn();
    // No tick has passed since the call, so animateIn() itself has to make the owner visible.
    EXPECT_TRUE(owner->visible());
}

TEST_F(AnimationTest, NoneHasNoOwnerAndNeverReports) {
    auto none = watch(std::make_shared<AnimationNone>());
    none->animateIn();
    none->animateOut();
    none->reset();
    s.advanceTicks(50);
    EXPECT_EQ(completes, 0);
}

TEST_F(AnimationTest, DurationAndEaseApplyToLaterTweens) {
    auto scale = watch(std::make_shared<AnimationScale>(owner));
    scale->setDuration(1);
    scale->setEase(Easing::linear);
    scale->animateIn();
    s.advanceTicks(12);
    EXPECT_NEAR(owner->scaleX(), 0.5, 1e-9);  // linear halfway after 0.5 s
    EXPECT_EQ(ticksUntilIdle(), 12);
    EXPECT_EQ(completes, 1);
}

TEST_F(AnimationTest, AGoneBehaviourOrOwnerEndsQuietly) {
    auto fade = watch(std::make_shared<AnimationFade>(owner));
    fade->animateIn();
    // This is the pointer's reset, which gives up the test's only reference to the behaviour, and
    // not the behaviour's own reset() called further down.
    fade.reset();  // its tween runs on; its end reaches nobody
    s.advanceTicks(30);
    EXPECT_EQ(owner->alpha(), 1);
    EXPECT_EQ(completes, 0);

    auto scale = watch(std::make_shared<AnimationScale>(owner));
    // From here the fixture holds no owner; the three calls have to pass without a report.
    owner.reset();
    scale->animateIn();
    scale->animateOut();
    scale->reset();
    s.advanceTicks(30);
    EXPECT_EQ(completes, 0);
}

}  // namespace
