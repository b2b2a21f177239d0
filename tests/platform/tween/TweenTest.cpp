/*
 * Drives the tween functions on a virtual clock, so time moves only when a test advances the
 * scheduler, and values can be checked tick by tick. The static Tween calls take no runtime; they
 * work with the one that is alive, which the fixture creates before anything else. Callbacks
 * append names to a shared log, and comparing the whole log checks both which callbacks ran and in
 * what order. The last test stands outside the fixture because it creates and destroys runtimes
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Shape.hpp"
#include "platform/tween/Tween.hpp"

using namespace platform;

namespace {

// Ticks at 24 frames per second fall at k * 41.67 ms.
double tickMs(int k) {
    // Multiplying first keeps whole results exact: tick 3 is 3000 / 24 = 125 ms.
    return k * 1000.0 / 24;
}

struct TweenTest : ::testing::Test {
    Runtime runtime{std::make_unique<VirtualClock>()};
    // Refers into the runtime, so it must be declared after it: members are initialised in order
    // of declaration.
    Scheduler& s = runtime.scheduler();
    std::shared_ptr<Shape> box = std::make_shared<Shape>();
    std::vector<std::string> log;

    Callback note(std::string what) {
        // Captures the fixture by pointer and the text by copy, so the callback can outlive the
        // argument but not the fixture.
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(TweenTest, EndsOnItsExactValueOnTheFirstTickAtOrAfterItsEnd) {
    struct Case {
        double seconds;
        int endTick;
    } cases[] = {{0.5, 12}, {0.51, 13}, {0.1, 3}, {1.0 / 24, 1}};
    // The end tick is the duration in ticks, rounded up: 0.51 s is 12.24 ticks and ends on tick
    // 13, 0.1 s is 2.4 and ends on tick 3. The durations of 0.5 s and 1/24 s fall exactly on a
    // tick and must not slip to the next one.
    for (const Case& c : cases) {
        box->setX(0);
        double completedAt = -1;
        const double startMs = s.nowMs();  // each case starts on a tick, where the last one ended
        Tween::to(box, c.seconds, {{"x", 100}},
                  {.ease = Easing::linear, .onComplete = [&] { completedAt = s.nowMs(); }});
        // Stops one tick short, to show that the tween neither arrives nor completes early.
        s.advanceTicks(c.endTick - 1);
        EXPECT_LT(box->x(), 100) << c.seconds << " s";
        EXPECT_EQ(completedAt, -1) << c.seconds << " s";
        s.advanceTicks(1);
        EXPECT_EQ(box->x(), 100) << c.seconds << " s";
        EXPECT_NEAR(completedAt - startMs, tickMs(c.endTick), 1e-6) << c.seconds << " s";
        EXPECT_FALSE(Tween::isTweening(box));
    }
}

TEST_F(TweenTest, EachTickSetsTheEasedValueForItsTimeAndThenCallsTheUpdate) {
    // A null ease falls back to the default curve, which at half time gives 1 - 2^(-10 * 0.5) =
    // 0.96875, the formula behind expoOut. quadIn gives 0.5 squared, so 25.
    struct Case {
        const char* name;
        EaseFunction ease;
        double expectedAtHalf;  // y after 0.5 s of a 1 s tween from 0 to 100
    } cases[] = {
        {"default", nullptr, 96.875}, {"linear", Easing::linear, 50}, {"quadIn", Easing::quadIn, 25}};
    for (const Case& c : cases) {
        box->setY(0);
        std::vector<double> seen;
        Tween::to(box, 1, {{"y", 100}}, {.ease = c.ease, .onUpdate = [&] { seen.push_back(box->y()); }});
        s.advanceTicks(12);  // 500 ms
        EXPECT_NEAR(box->y(), c.expectedAtHalf, 1e-9) << c.name;
        // One update per tick and none from the call itself: 12 ticks, 12 entries.
        ASSERT_EQ(seen.size(), 12u) << c.name;
        EXPECT_EQ(seen.back(), box->y()) << c.name;
        s.advanceTicks(12);
        EXPECT_EQ(seen.size(), 24u) << c.name;
        EXPECT_EQ(seen.back(), 100) << c.name;
    }
}

TEST_F(TweenTest, FollowsTimeNotTheNumberOfTicks) {
    Tween::to(box, 1, {{"x", 100}}, {.ease = Easing::linear});
    s.advanceTicks(6);   // 250 ms
    s.setFrameRate(10);  // next ticks at 350, 450, ... ms
    // Two ticks of 100 ms bring the time to 450 ms, so x is 45. Counting ticks instead would give
    // 8 of 24, or about 33.
    s.advanceTicks(2);
    EXPECT_NEAR(box->x(), 45, 1e-9);
    s.advanceTicks(5);  // 950 ms
    EXPECT_NEAR(box->x(), 95, 1e-9);
    // The tick comes 50 ms after the end, yet x is exactly 100 and not 105.
    s.advanceTicks(1);  // 1050 ms
    EXPECT_EQ(box->x(), 100);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartValuesWhenItsDelayIsOver) {
    box->setX(0);
    Tween::to(box, 0.5, {{"x", 100}}, {.ease = Easing::linear, .delay = 0.25});
    // A tween that is still waiting for its delay already counts as running.
    EXPECT_TRUE(Tween::isTweening(box));
    s.advanceTicks(3);
    box->setX(40);  // moved by someone else before the tween starts
    s.advanceTicks(2);
    EXPECT_EQ(box->x(), 40);  // still waiting: nothing set
    s.advanceTicks(1);        // 250 ms: starts from 40
    s.advanceTicks(6);        // 500 ms: half way
    // Half of the way from 40 to 100. Had the start value been read in the call, this would be 50.
    EXPECT_NEAR(box->x(), 70, 1e-9);
    s.advanceTicks(6);  // 750 ms
    EXPECT_EQ(box->x(), 100);
}

TEST_F(TweenTest, ANewTweenTakesOverSharedPropertiesAndTheOldOneEndsWithoutCompletion) {
    Tween::to(box, 1, {{"x", 100}}, {.ease = Easing::linear, .onComplete = note("old")});
    s.advanceTicks(6);  // 250 ms: x = 25
    Tween::to(box, 0.5, {{"x", 0}}, {.ease = Easing::linear, .onComplete = note("new")});
    s.advanceTicks(6);  // 500 ms: half way from where the old one stood
    EXPECT_NEAR(box->x(), 12.5, 1e-9);
    // Runs to 1250 ms, past the old tween's planned end at 1000 ms, so a leftover of it would move
    // x or log "old".
    s.advanceTicks(18);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
    EXPECT_FALSE(Tween::isTweening(box));
}

TEST_F(TweenTest, APartlyTakenOverTweenGoesOnWithTheRestAndCompletes) {
    auto other = std::make_shared<Shape>();
    Tween::to(box, 1, {{"x", 100}, {"scaleX", 3}}, {.ease = Easing::linear, .onComplete = note("both")});
    Tween::to(other, 1, {{"x", 100}}, {.ease = Easing::linear, .onComplete = note("other")});
    s.advanceTicks(6);
    // Takes only x away at 250 ms and ends at 500 ms. The first tween keeps scaleX and completes
    // at its own time of 1 s, just before the other object's tween, which was started after it.
    Tween::to(box, 0.25, {{"x", -50}}, {.ease = Easing::linear, .onComplete = note("x")});
    s.advanceTicks(18);  // 1 s
    EXPECT_EQ(box->x(), -50);
    EXPECT_EQ(box->scaleX(), 3);
    EXPECT_EQ(other->x(), 100);  // another object's tween is not touched
    EXPECT_EQ(log, (std::vector<std::string>{"x", "both", "other"}));
}

TEST_F(TweenTest, ADelayedTweenTakesOverOnlyWhenItStarts) {
    Tween::to(box, 1, {{"x", 100}}, {.ease = Easing::linear, .onComplete = note("first")});
    Tween::to(box, 0.5, {{"x", 0}}, {.ease = Easing::linear, .delay = 0.5, .onComplete = note("second")});
    s.advanceTicks(6);
    EXPECT_NEAR(box->x(), 25, 1e-9);  // the waiting tween holds nothing yet
    s.advanceTicks(6);                // 500 ms: the first steps to 50, then the second starts there
    EXPECT_NEAR(box->x(), 50, 1e-9);
    // 750 ms: the second tween is half way from 50 to 0.
    s.advanceTicks(6);
    EXPECT_NEAR(box->x(), 25, 1e-9);
    s.advanceTicks(6);
    EXPECT_EQ(box->x(), 0);
    // The first tween lost its only property to the second, so it ended without its completion.
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(TweenTest, KillingTheTweensOfAnObjectLeavesThemWhereTheyStandAndCompletesThemAtOnce) {
    auto other = std::make_shared<Shape>();
    Tween::to(box, 1, {{"x", 100}}, {.ease = Easing::linear, .onComplete = note("x")});
    Tween::to(box, 1, {{"alpha", 0.5}}, {.delay = 0.5, .onComplete = note("waiting")});
    Tween::to(other, 1, {{"x", 100}}, {.onComplete = note("other")});
    // Belongs to no object, so killing the tweens of the box leaves it due at 500 ms.
    Tween::delayedCall(0.5, note("call"));
    s.advanceTicks(6);
    Tween::killTweensOf(box);
    // Both completions have run inside the kill, in the order the tweens were started, including
    // that of the tween still waiting.
    EXPECT_EQ(log, (std::vector<std::string>{"x", "waiting"}));
    EXPECT_FALSE(Tween::isTweening(box));
    EXPECT_NEAR(box->x(), 25, 1e-9);
    s.advanceTicks(30);
    EXPECT_NEAR(box->x(), 25, 1e-9);
    // The waiting tween was completed without having started, so its end value was not applied.
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "waiting", "call", "other"}));
}

TEST_F(TweenTest, KillAllEndsEveryTweenAndDelayedCallSilentlyButLeavesRuntimeTimers) {
    auto other = std::make_shared<Shape>();
    Tween::to(box, 1, {{"x", 100}},
              {.ease = Easing::linear, .onComplete = note("box"), .onUpdate = note("update")});
    Tween::to(other, 1, {{"y", 100}}, {.delay = 0.5, .onComplete = note("other")});
    Tween::delayedCall(0.5, note("call"));
    s.after(500, note("timer"));
    s.every(400, note("interval"));
    s.advanceTicks(6);
    // Drops the six update entries made so far, so that the log below shows only what happens from
    // the stop on.
    log.clear();
    Tween::killAll();
    EXPECT_FALSE(Tween::isTweening(box));
    EXPECT_FALSE(Tween::isTweening(other));
    // Runs from 250 to 1250 ms, which takes in the interval at 400, 800 and 1200 ms and the timer
    // at 500 ms.
    s.advanceBy(1000);
    EXPECT_NEAR(box->x(), 25, 1e-9);
    EXPECT_EQ(other->y(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"interval", "timer", "interval", "interval"}));
    // The facility works as before afterwards.
    Tween::to(box, 0.1, {{"x", 0}});
    s.advanceTicks(3);
    EXPECT_EQ(box->x(), 0);
    // A stop-all from the update of a tween's last frame drops that tween's completion too.
    log.clear();
    Tween::to(box, 0.1, {{"x", 10}}, {.onComplete = note("last"), .onUpdate = [&] {
                                          // The end value is set exactly, so this holds on the
                                          // last frame. The update runs before the completion,
                                          // which leaves time to drop it.
                                          if (box->x() == 10) Tween::killAll();
                                      }});
    s.advanceTicks(3);
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(log, std::vector<std::string>{});
}

// What must never be left half-way hooks itself in after every stop of all tweens: the hooks run in turn
// once everything is stopped, may start tweens again, live only as long as their owners, and a stop of all
// tweens made by a hook runs no hooks.
TEST_F(TweenTest, AfterKillAllHooksRunOnceEverythingIsStoppedWhileTheirOwnersLive) {
    auto bar = std::make_shared<Shape>(), screen = std::make_shared<Shape>(),
         gone = std::make_shared<Shape>();
    Tween::afterKillAll(bar, [&] {
        // Checks that everything has been stopped before the first hook runs.
        log.push_back(Tween::isTweening(box) ? "bar: box still moving" : "bar");
        Tween::to(bar, 0.5, {{"y", 100}}, {.ease = Easing::linear});
    });
    Tween::afterKillAll(screen, note("first screen hook"));
    // Replaces the hook registered just above for the same owner, which is why "first screen hook"
    // is missing from the log.
    Tween::afterKillAll(screen, [&] {
        log.push_back("screen");
        // Stops the tween that the bar's hook has just started. If it ran the hooks again, this
        // one would call itself without end.
        Tween::killAll();
    });
    Tween::afterKillAll(gone, note("gone"));
    // Frees the owner before the stop, so its hook must be skipped.
    gone.reset();
    Tween::to(box, 1, {{"x", 100}});
    Tween::to(bar, 1, {{"y", 100}});
    s.advanceTicks(2);
    Tween::killAll();
    EXPECT_EQ(log, (std::vector<std::string>{"bar", "screen"}));
    EXPECT_FALSE(Tween::isTweening(bar)) << "the screen's stop of all tweens ran no hook again";

    log.clear();
    Tween::removeAfterKillAll(screen.get());
    Tween::killAll();
    // Twelve ticks are the 0.5 s of the tween that the bar's hook started. With the screen's hook
    // removed, nothing stops it.
    s.advanceTicks(12);
    EXPECT_EQ(log, std::vector<std::string>{"bar"});
    EXPECT_EQ(bar->y(), 100) << "the bar's own move, started again by its hook, went on to its end";
    // The hook captures bar by reference and holds no share in it, so this reset frees the owner
    // and ends the hook's life.
    bar.reset();
    log.clear();
    Tween::killAll();
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(TweenTest, CallbacksMayFreeTheirObjectAndStartOrStopOtherTweens) {
    auto doomed = std::make_shared<Shape>();
    auto other = std::make_shared<Shape>();
    auto third = std::make_shared<Shape>();
    std::weak_ptr<Shape> watch = doomed;
    // Ends in the same tick as `other`'s tween, which the completion stops before it is stepped.
    Tween::to(doomed, 0.5, {{"x", 10}},
              {.ease = Easing::linear, .onComplete = [&] {
                   doomed.reset();
                   // Completes the other tween at once, so "other" is logged before "doomed",
                   // which is pushed two statements later.
                   Tween::killTweensOf(other);
                   Tween::to(third, 0.5, {{"y", 50}}, {.ease = Easing::linear, .onComplete = note("third")});
                   log.push_back("doomed");
               }});
    Tween::to(other, 0.5, {{"x", 10}}, {.ease = Easing::linear, .onComplete = note("other")});
    Tween::to(box, 2, {{"x", 10}}, {.onUpdate = [&] {
                  // First true on tick 17, at about 708 ms. The third tween runs from 500 to 1000
                  // ms and is therefore cut off on its way.
                  if (s.nowMs() > 700) Tween::killAll();
              }});
    s.advanceTicks(12);
    // The finished tween must have let go of its object as well, since the test gave up its own
    // share in the callback.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log, (std::vector<std::string>{"other", "doomed"}));
    EXPECT_TRUE(Tween::isTweening(third));
    s.advanceTicks(12);
    EXPECT_FALSE(Tween::isTweening(third));  // the update of `box` stopped everything past 700 ms
    EXPECT_FALSE(Tween::isTweening(box));
    EXPECT_LT(third->y(), 50);
    EXPECT_EQ(log, (std::vector<std::string>{"other", "doomed"}));
}

TEST_F(TweenTest, DelayedCallsFireOnTheFirstTickAtOrAfterTheirTimeAndZeroCallsAtOnce) {
    std::vector<double> at;
    auto record = [&] { at.push_back(s.nowMs()); };
    Tween::delayedCall(0, record);
    ASSERT_EQ(at.size(), 1u);  // inside the call, before any tick
    EXPECT_EQ(at[0], 0);
    Tween::delayedCall(0.1, record);    // due 100: the third tick, 125 ms
    Tween::delayedCall(0.125, record);  // due exactly on that tick
    Tween::delayedCall(0.126, record);  // just after it: the fourth
    s.advanceBy(10);
    Tween::delayedCall(0.1, record);  // due 110: also the third tick
    // From 10 ms the next tick is still the first, at 41.67 ms, when nothing is due. The three
    // ticks after it end on the fourth.
    s.advanceTicks(1);
    EXPECT_EQ(at.size(), 1u);
    s.advanceTicks(3);
    ASSERT_EQ(at.size(), 5u);
    EXPECT_DOUBLE_EQ(at[1], 125);
    EXPECT_DOUBLE_EQ(at[2], 125);
    EXPECT_DOUBLE_EQ(at[3], 125);
    EXPECT_DOUBLE_EQ(at[4], tickMs(4));
}

TEST_F(TweenTest, AlphaTweensShowTheObjectWhenTheyStartAboveZeroAndHideItWhenTheyEndAtZero) {
    box->setVisible(false);
    box->setAlpha(0);
    Tween::to(box, 0.5, {{"alpha", 1}});
    EXPECT_TRUE(box->visible());  // at the start, not at the first tick

    Tween::to(box, 0.5, {{"alpha", 0}});
    s.advanceTicks(11);
    EXPECT_TRUE(box->visible());
    // The twelfth tick is the end of the fade-out, and the object is hidden there and not before.
    s.advanceTicks(1);
    EXPECT_FALSE(box->visible());

    // A delayed fade-in shows the object only when its delay is over.
    Tween::to(box, 0.5, {{"alpha", 1}}, {.delay = 0.5});
    s.advanceTicks(11);
    EXPECT_FALSE(box->visible());
    s.advanceTicks(1);
    EXPECT_TRUE(box->visible());
    // Lets the fade-in finish, so that the next fade starts from full alpha.
    s.advanceTicks(12);

    // A fade-out taken over by a fade-in never hides; a stopped fade-out does not either.
    Tween::to(box, 0.5, {{"alpha", 0}});
    s.advanceTicks(6);
    Tween::to(box, 0.5, {{"alpha", 0.8}});
    s.advanceTicks(12);
    EXPECT_TRUE(box->visible());
    Tween::to(box, 0.5, {{"alpha", 0}});
    s.advanceTicks(6);
    // Killing completes a tween, but does not apply what its end would have done: the object stays
    // visible.
    Tween::killTweensOf(box);
    s.advanceTicks(12);
    EXPECT_TRUE(box->visible());

    // Other properties and direct settings leave visibility alone.
    box->setVisible(false);
    // Starting this tween does not show the object: x has no say in visibility, and an alpha that
    // ends at zero shows nothing.
    Tween::to(box, 0.5, {{"x", 10}, {"alpha", 0}});
    box->setAlpha(1);
    EXPECT_FALSE(box->visible());
}

TEST_F(TweenTest, AZeroSecondTweenEndsInsideTheCall) {
    // Without any tick, the end values are set, the object is hidden at alpha 0, and the update
    // and then the completion are called.
    Tween::to(box, 0, {{"x", 30}, {"alpha", 0}}, {.onComplete = note("done"), .onUpdate = note("update")});
    EXPECT_EQ(box->x(), 30);
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(log, (std::vector<std::string>{"update", "done"}));
    EXPECT_FALSE(Tween::isTweening(box));
}

TEST_F(TweenTest, TweensAnyPropertyTheObjectReports) {
    // Adds a property by name through the three overrides and passes other names on to Shape. All
    // three must know the name: one reports it, one gives the start value and one takes each step.
    struct Dial : Shape {
        double level = 0;
        bool hasNumericProperty(const std::string& n) const override {
            return n == "level" || Shape::hasNumericProperty(n);
        }
        double numericProperty(const std::string& n) const override {
            return n == "level" ? level : Shape::numericProperty(n);
        }
        void setNumericProperty(const std::string& n, double v) override {
            if (n == "level")
                level = v;
            else
                Shape::setNumericProperty(n, v);
        }
    };
    auto dial = std::make_shared<Dial>();
    dial->level = 10;
    Tween::to(dial, 0.5, {{"level", 20}, {"rotationY", 180}}, {.ease = Easing::linear});
    s.advanceTicks(6);
    // Both properties are half way after 250 ms: level from 10 to 20, and rotationY from 0 to 180.
    EXPECT_NEAR(dial->level, 15, 1e-9);
    EXPECT_NEAR(dial->rotationY(), 90, 1e-9);
    s.advanceTicks(6);
    EXPECT_EQ(dial->level, 20);
}

TEST_F(TweenTest, BadArgumentsAreRefusedWithTheFaultNamedAndNothingStarts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The fault is a piece of text that the error message must contain, so each case also checks
    // that the right argument is blamed.
    struct Case {
        const char* fault;
        std::function<void()> call;
    } cases[] = {
        {"duration",
         [&] {
             Tween::to(box, -1, {{"x", 1}});
         }},
        {"duration",
         [&] {
             // NaN compares false with everything, so a check for negative values alone would let
             // it through.
             Tween::to(box, nan, {{"x", 1}});
         }},
        {"delay",
         [&] {
             Tween::to(box, 1, {{"x", 1}}, {.delay = -0.5});
         }},
        {"delay",
         [&] {
             Tween::to(box, 1, {{"x", 1}}, {.delay = inf});
         }},
        {"\"colour\"",
         [&] {
             // The valid x beside the unknown name must not start either; the arguments are
             // refused as a whole.
             Tween::to(box, 1, {{"x", 1}, {"colour", 1}});
         }},
        {"\"alpha\"",
         [&] {
             Tween::to(box, 1, {{"alpha", nan}});
         }},
        {"\"y\"",
         [&] {
             Tween::to(box, 1, {{"y", -inf}});
         }},
        {"twice",
         [&] {
             Tween::to(box, 1, {{"x", 1}, {"x", 2}});
         }},
        {"null",
         [&] {
             Tween::to(nullptr, 1, {{"x", 1}});
         }},
        {"delay", [&] { Tween::delayedCall(nan, [] {}); }},
        {"empty", [&] { Tween::delayedCall(1, nullptr); }},
        {"owner", [&] { Tween::afterKillAll(nullptr, [] {}); }},
        {"empty", [&] { Tween::afterKillAll(box, nullptr); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.fault;
        } catch (const ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(Tween::isTweening(box));
    // 1250 ms is longer than the tweens tried above, so one that had started by mistake would have
    // moved x away from 0.
    s.advanceTicks(30);
    EXPECT_EQ(box->x(), 0);
}

TEST(TweenRuntimeTest, EachRuntimeGetsAFreshFacilityThatRunsOnItsOwnTicks) {
    // Lives outside the block, so the box outlasts the first runtime and can be watched under the
    // second.
    auto box = std::make_shared<Shape>();
    {
        Runtime first{std::make_unique<VirtualClock>()};
        Tween::to(box, 1, {{"x", 100}});
        Tween::delayedCall(0.5, [] { ADD_FAILURE() << "a call outlived its runtime"; });
        first.scheduler().advanceTicks(1);
    }
    // Remembers where one tick of the first runtime left the box. It must stay there, neither
    // finished nor put back.
    double stood = box->x();
    EXPECT_FALSE(Tween::isTweening(box));  // no runtime: nothing runs
    Runtime second{std::make_unique<VirtualClock>()};
    EXPECT_FALSE(Tween::isTweening(box));
    // Goes past the end of both the lost tween and the lost delayed call, so either would show
    // itself here if it had survived.
    second.scheduler().advanceTicks(30);
    EXPECT_EQ(box->x(), stood);
    Tween::to(box, 0.5, {{"x", -10}});
    second.scheduler().advanceTicks(12);
    EXPECT_EQ(box->x(), -10);
}

}  // namespace
