#include "MovieTestSupport.hpp"

#include <gmock/gmock.h>

#include "platform/display/Shape.hpp"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

constexpr const char* FIVE_FRAMES = R"({
  "frames": 5,
  "children": [
    {"kind": "shape", "name": "back", "items": [{"rect": [0, 0, 100, 100], "fill": "#00FF00"}]},
    {"kind": "clip", "name": "span", "frames": [2, 4]},
    {"kind": "shape", "name": "top", "frames": [3, 5], "items": [{"circle": [5, 5, 5]}]}
  ],
  "scripts": {"3": {"log": "three"}}
})";

std::vector<std::string> names(const Container& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) out.push_back(child->name());
    return out;
}

// One instance stays over its span whichever way the frames are entered; leaving the span and coming back
// makes a new one.
TEST_F(MovieTest, Timeline_InstancePersistsOverItsSpan) {
    auto doc = show(FIVE_FRAMES);
    doc->gotoAndStop(2);
    auto span = doc->getChildByName("span");
    ASSERT_TRUE(span);
    doc->gotoAndStop(4);
    EXPECT_EQ(doc->getChildByName("span"), span);
    doc->gotoAndStop(3);
    EXPECT_EQ(doc->getChildByName("span"), span);
    EXPECT_THAT(names(*doc), ElementsAre("back", "span", "top"));
    doc->gotoAndStop(5);
    EXPECT_EQ(doc->getChildByName("span"), nullptr);
    doc->gotoAndStop(2);
    EXPECT_NE(doc->getChildByName("span"), span);
}

// Children added by code stay across frame changes; a timeline child that code took away is not put back
// while its span lasts; new timeline children go below deeper timeline children, else on top.
TEST_F(MovieTest, Timeline_CodeChangesSurviveFrameChanges) {
    auto doc = show(FIVE_FRAMES);
    doc->gotoAndStop(2);
    auto added = std::make_shared<Shape>();
    added->setName("added");
    doc->addChild(added);
    auto span = doc->getChildByName("span");
    doc->removeChild(span);
    doc->gotoAndStop(3);
    EXPECT_THAT(names(*doc), ElementsAre("back", "added", "top"));
    doc->gotoAndStop(5);
    doc->gotoAndStop(4);
    EXPECT_THAT(names(*doc), ElementsAre("back", "added", "span", "top"));
    EXPECT_FALSE(doc->isTimelineChild(added.get()));
    EXPECT_TRUE(doc->isTimelineChild(doc->getChildByName("top").get()));
}

// Playing advances one frame per tick and wraps; nested clips keep their own playheads; a "stop" on a
// frame stops there; stopping with every nested clip stops them all.
TEST_F(MovieTest, Timeline_PlaysOneFramePerTickWrapsAndNestsIndependently) {
    auto doc = show(R"({
      "frames": 3,
      "children": [{"kind": "clip", "name": "inner", "timeline": {"frames": 4, "scripts": {"4": "stop"}}}]
    })");
    auto inner = std::dynamic_pointer_cast<TimelineClip>(doc->getChildByName("inner"));
    ASSERT_TRUE(inner);
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 5; ++i) {
        runtime.scheduler().advanceTicks(1);
        seen.emplace_back(doc->currentFrame(), inner->currentFrame());
    }
    EXPECT_THAT(seen, ElementsAre(std::pair(2, 2), std::pair(3, 3), std::pair(1, 4), std::pair(2, 4),
                                  std::pair(3, 4)));
    EXPECT_FALSE(inner->isPlaying());
    inner->play();
    doc->stopWithNested();
    runtime.scheduler().advanceTicks(2);
    EXPECT_EQ(doc->currentFrame(), 3);
    EXPECT_EQ(inner->currentFrame(), 4);
    doc->playWithNested();
    runtime.scheduler().advanceTicks(1);
    EXPECT_EQ(doc->currentFrame(), 1);
    EXPECT_EQ(inner->currentFrame(), 1);
}

// Code actions by zero-based index fire on entering their frame by play and by go-to, after the frame's
// own script; one per index, replaced by a later one, removed by an empty one.
TEST_F(MovieTest, Timeline_FrameActionsFireOnPlayAndGoto) {
    auto doc = show(FIVE_FRAMES);
    doc->stop();
    doc->addFrameScript(2, [] { movieLog().push_back("old action"); });
    doc->addFrameScript(2, [] { movieLog().push_back("action 3"); });
    doc->addFrameScript(4, [] { movieLog().push_back("action 5"); });
    movieLog().clear();
    doc->gotoAndStop(3);
    doc->gotoAndStop(3);  // already there: nothing is entered
    doc->gotoAndPlay(4);
    runtime.scheduler().advanceTicks(1);
    doc->addFrameScript(2, nullptr);
    runtime.scheduler().advanceTicks(3);
    EXPECT_THAT(movieLog(), ElementsAre("script doc: three", "action 3", "action 5", "script doc: three"));
    EXPECT_EQ(doc->currentFrame(), 3);
    EXPECT_FALSE(doc->hasFrameScript(2));
}

// Frame numbers outside the timeline are clamped; a clip made by code is an empty one-frame clip.
TEST_F(MovieTest, Timeline_ClampsFramesAndCodeClipsHaveOneFrame) {
    auto doc = show(FIVE_FRAMES);
    doc->gotoAndStop(99);
    EXPECT_EQ(doc->currentFrame(), 5);
    doc->gotoAndStop(-3);
    EXPECT_EQ(doc->currentFrame(), 1);
    auto plain = std::make_shared<TimelineClip>();
    plain->gotoAndPlay(3);
    EXPECT_EQ(plain->totalFrames(), 1);
    EXPECT_EQ(plain->currentFrame(), 1);
}

}  // namespace
}  // namespace platform::testing
