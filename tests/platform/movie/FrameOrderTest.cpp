#include "MovieTestSupport.hpp"

#include <gmock/gmock.h>

#include <utility>

#include "platform/core/Error.hpp"
#include "platform/display/Shape.hpp"
#include "platform/tween/Tween.hpp"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// A page whose controller has plain children: the children exist (and are built first) when the
// controller's constructor body runs; every clip built for the stage gets its set-up once it is attached,
// children first; then the scripts run, parents before children, bottom first.
TEST_F(MovieTest, FrameEntry_BuildsArtworkFirstThenSetsUpThenRunsScriptsPreOrder) {
    auto doc = show(R"({
      "frames": 2,
      "symbols": {
        "Ctrl": {"class": "test.LoggedClip", "script": {"log": "ctrl"}, "children": [
          {"kind": "shape", "items": [{"rect": [0, 0, 10, 10], "fill": "#FF0000"}]},
          {"kind": "instance", "class": "test.LoggedClip", "name": "a", "script": {"log": "a"}},
          {"kind": "instance", "class": "test.LoggedClip", "name": "b", "script": {"log": "b"}}
        ]}
      },
      "children": [
        {"kind": "instance", "class": "test.LoggedClip", "name": "props", "frames": 1},
        {"kind": "instance", "symbol": "Ctrl", "name": "ctrl", "frames": 2}
      ]
    })");
    FrameScriptQueue::drainAll();
    movieLog().clear();

    doc->gotoAndStop(2);

    EXPECT_THAT(movieLog(),
                ElementsAre("removed props", "ctor a children=0", "ctor b children=0", "ctor ctrl children=3",
                            "added ctrl", "added a", "added b", "stage a", "stage b", "stage ctrl",
                            "script ctrl: ctrl", "script a: a", "script b: b"));
    EXPECT_EQ(doc->currentFrame(), 2);
}

// Nested placeholders run after the placeholder that holds them has placed its controller, inside it and
// on the stage; a component's own artwork placeholder, made during the pass, runs in the same pass.
TEST_F(MovieTest, FrameEntry_NestedPlaceholdersRunInsideTheirControllerInTheSamePass) {
    auto& r = ClassRegistry::instance();
    movies.push_back(parse(R"({"children": [
        {"kind": "placeholder", "name": "own", "setup": {"type": "test.LoggedClip"}}]})"));
    r.bindSymbol("test.Component", movies.back().main);
    r.define<LoggedClip>("test.Component").base("platform.display.TimelineClip");

    auto doc = show(R"({
      "frames": 2,
      "children": [{"kind": "clip", "name": "page", "frames": 2, "children": [
        {"kind": "placeholder", "name": "p1", "setup": {"type": "test.Component", "controller": true}, "children": [
          {"kind": "placeholder", "name": "p2", "setup": {"type": "test.LoggedClip"}},
          {"kind": "placeholder", "name": "p3", "setup": {"type": "test.LoggedClip"}}
        ]},
        {"kind": "placeholder", "name": "p4", "setup": {"type": "test.LoggedClip"}}
      ]}]
    })");
    movieLog().clear();
    doc->gotoAndStop(2);

    std::vector<std::string> setups;
    for (const auto& line : movieLog())
        if (line.rfind("setup", 0) == 0) setups.push_back(line);
    EXPECT_THAT(setups, ElementsAre("setup p1 in page", "setup p2 in Cp1", "setup p3 in Cp1",
                                    "setup p4 in page", "setup own in Cp1"));
    auto page = std::dynamic_pointer_cast<Container>(doc->getChildByName("page"));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->numChildren(), 2);
    auto component = std::dynamic_pointer_cast<Container>(page->getChildAt(0));
    EXPECT_EQ(component->name(), "Cp1");
    EXPECT_EQ(page->getChildAt(1)->name(), "Cp4");
    std::vector<std::string> inside;
    for (const auto& c : component->children()) inside.push_back(c->name());
    EXPECT_THAT(inside, ElementsAre("Cp2", "Cp3", "Cown"));
    EXPECT_EQ(FrameScriptQueue::pending(), 0u);
}

// A script whose clip was taken off the stage, or dropped altogether, before its turn does no harm: the
// dropped one's is skipped, the other's runs as off the stage.
TEST_F(MovieTest, FrameEntry_ScriptOfRemovedOrDroppedClipIsHarmless) {
    std::vector<std::shared_ptr<DisplayObject>> kept;
    ClassRegistry::instance().addScriptVerb("take", [&kept](TimelineClip& clip, const Value& arg) {
        auto parent = clip.parent();
        auto sibling = parent->getChildByName(arg.asRecord().get("name").asText());
        parent->removeChild(sibling);
        if (arg.asRecord().get("keep").asBool()) kept.push_back(sibling);
    });
    auto doc = show(R"({
      "frames": 2,
      "children": [
        {"kind": "clip", "name": "first", "frames": 2, "script": [
           {"take": {"name": "second", "keep": false}}, {"take": {"name": "third", "keep": true}}]},
        {"kind": "clip", "name": "second", "frames": 2, "script": {"log": "second"}},
        {"kind": "clip", "name": "third", "frames": 2, "children": [
           {"kind": "clip", "name": "inner", "script": {"log": "inner"}}]}
      ]
    })");
    movieLog().clear();
    doc->gotoAndStop(2);
    EXPECT_THAT(movieLog(), ElementsAre("script inner (off stage): inner"));
    EXPECT_EQ(doc->numChildren(), 1);
    EXPECT_EQ(FrameScriptQueue::pending(), 0u);
}

// One frame tick, with the real parts wired in: due timers first, then the timeline advance (a clip built
// for the stage is set up before any script), the scripts of the pass, the per-frame listeners, and last
// the tweens and delayed calls that end in this frame.
TEST_F(MovieTest, FrameTick_TimersThenTimelineAndScriptsThenListenersThenTweens) {
    auto doc = show(R"({"frames": 2, "scripts": {"2": {"log": "two"}}, "children": [
        {"kind": "instance", "class": "test.LoggedClip", "name": "kid", "frames": [2, 2], "script": {"log": "kid"}}]})");
    ASSERT_TRUE(doc->isPlaying());
    auto box = std::make_shared<Shape>();
    stage->addChild(box);
    box->addEventListener(Event::ENTER_FRAME, [](Event&) { movieLog().push_back("enterFrame"); });
    Tween::to(box, 1.0 / 24, {{"x", 5}}, {.onComplete = [] { movieLog().push_back("tween"); }});
    Tween::delayedCall(1.0 / 24, [] { movieLog().push_back("delayed call"); });
    runtime.scheduler().after(0, [] { movieLog().push_back("timer"); });
    FrameScriptQueue::drainAll();
    movieLog().clear();

    runtime.scheduler().advanceTicks(1);

    EXPECT_THAT(movieLog(),
                ElementsAre("timer", "ctor kid children=0", "added kid", "stage kid", "script doc: two",
                            "script kid: kid", "enterFrame", "tween", "delayed call"));
}

// Going back enters every frame from 1 to the target, each fully built and left in turn.
TEST_F(MovieTest, BackwardTurn_EntersFramesOneToTargetTearingDownEachFirst) {
    auto doc = show(R"({
      "frames": 4,
      "children": [
        {"kind": "instance", "class": "test.LoggedClip", "name": "f1", "frames": 1, "script": {"log": "1"}},
        {"kind": "instance", "class": "test.LoggedClip", "name": "f2", "frames": 2, "script": {"log": "2"}},
        {"kind": "instance", "class": "test.LoggedClip", "name": "f3", "frames": 3, "script": {"log": "3"}},
        {"kind": "instance", "class": "test.LoggedClip", "name": "f4", "frames": 4, "script": {"log": "4"}}
      ]
    })");
    doc->stop();
    doc->gotoAndStop(4);
    movieLog().clear();
    for (int frame = 1; frame <= 3; ++frame) doc->gotoAndStop(frame);
    EXPECT_THAT(movieLog(),
                ElementsAre("removed f4", "ctor f1 children=0", "added f1", "stage f1", "script f1: 1",
                            "removed f1", "ctor f2 children=0", "added f2", "stage f2", "script f2: 2",
                            "removed f2", "ctor f3 children=0", "added f3", "stage f3", "script f3: 3"));
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

// An animation that rests on frame 2 goes there in its own constructor.
class Resting : public LoggedClip {
public:
    Resting() { gotoAndStop(2); }
};

// Children that a clip built for the stage makes while it is still being built (here, by going to its
// rest frame in its constructor) are set up with it, once it is on the stage; their scripts run after
// that, in the pass that built the clip.
TEST_F(MovieTest, FrameEntry_ChildrenOfAFrameEnteredDuringConstructionAreSetUpOnTheStage) {
    ClassRegistry::instance().define<Resting>("test.Resting").base("platform.display.TimelineClip");
    auto doc = show(R"({
      "frames": 2,
      "symbols": {"Anim": {"class": "test.Resting", "frames": 2, "children": [
        {"kind": "instance", "class": "test.LoggedClip", "name": "pose", "frames": 2, "script": {"log": "pose"}}]}},
      "children": [{"kind": "instance", "symbol": "Anim", "name": "anim", "frames": 2}]
    })");
    movieLog().clear();
    doc->gotoAndStop(2);
    EXPECT_THAT(movieLog(), ElementsAre("ctor anim children=0", "ctor pose children=0", "added anim",
                                        "added pose", "stage pose", "stage anim", "script pose: pose"));
}

// A clip whose set-up fails, or a leaving child whose removal handler fails, is reported; the frame is
// entered all the same: the other children are built and set up and their scripts run in the call.
class FailingClip : public LoggedClip {
public:
    FailingClip() {
        addEventListener(Event::REMOVED_FROM_STAGE, [](Event&) { throw Error("cannot leave"); });
    }

protected:
    void onStageSetup() override { throw Error("cannot set up"); }
};

TEST_F(MovieTest, FrameEntry_AFailingChildDoesNotStopTheFrame) {
    ClassRegistry::instance().define<FailingClip>("test.FailingClip").base("platform.display.TimelineClip");
    std::vector<std::string> errors;
    runtime.scheduler().setUncaughtErrorHandler([&](const std::string& m) { errors.push_back(m); });
    auto doc = show(R"({
      "frames": 3,
      "children": [
        {"kind": "instance", "class": "test.FailingClip", "name": "old", "frames": [1, 1]},
        {"kind": "instance", "class": "test.FailingClip", "name": "bad", "frames": [2, 2]},
        {"kind": "instance", "class": "test.LoggedClip", "name": "good", "frames": [2, 2], "script": {"log": "good"}}
      ]
    })");
    FrameScriptQueue::drainAll();
    movieLog().clear();

    doc->gotoAndStop(2);

    EXPECT_EQ(doc->currentFrame(), 2);
    EXPECT_EQ(doc->numChildren(), 2);
    EXPECT_THAT(movieLog(), ::testing::IsSupersetOf({"stage good", "script good: good"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"cannot leave", "cannot set up"}));
    EXPECT_EQ(FrameScriptQueue::pending(), 0u);

    doc->gotoAndStop(3);  // the failing one that leaves is still taken off
    EXPECT_EQ(doc->numChildren(), 0);
}

// A handler run while a frame is entered may send the clip to another frame: that one is entered fully and
// has the last word, and nothing of the frame that was being entered stays.
TEST_F(MovieTest, FrameEntry_AGoToFromAHandlerDuringTheEntryWins) {
    auto doc = show(R"({"frames": 4, "children": [
        {"kind": "instance", "class": "test.LoggedClip", "name": "one", "frames": [1, 1]},
        {"kind": "instance", "class": "test.LoggedClip", "name": "two", "frames": [2, 2]},
        {"kind": "instance", "class": "test.LoggedClip", "name": "three", "frames": [3, 3]},
        {"kind": "instance", "class": "test.LoggedClip", "name": "four", "frames": [4, 4]}]})");
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& c : doc->children()) out.push_back(c->name());
        return out;
    };
    doc->getChildByName("one")->addEventListener(Event::REMOVED_FROM_STAGE,
                                                 [&](Event&) { doc->gotoAndStop(3); });
    doc->gotoAndStop(2);  // leaving frame 1 sends the clip to frame 3
    EXPECT_EQ(doc->currentFrame(), 3);
    EXPECT_THAT(names(), ElementsAre("three"));

    doc->gotoAndStop(1);  // a new "one", without the handler
    bool once = true;
    doc->addEventListener(
        Event::ADDED_TO_STAGE,
        [&](Event& e) {
            // Arriving on frame 2 sends the clip to frame 4, from the new child's own notice.
            if (e.target()->sharedAs<DisplayObject>()->name() == "two" && std::exchange(once, false))
                doc->gotoAndStop(4);
        },
        true);
    doc->gotoAndStop(2);
    EXPECT_EQ(doc->currentFrame(), 4);
    EXPECT_THAT(names(), ElementsAre("four"));
}

}  // namespace
}  // namespace platform::testing
