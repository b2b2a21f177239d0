#include <gmock/gmock.h>

#include "orvo/vellix/library/PlacementFixture.hpp"

namespace orvo_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ControllerWithPHTest = PlacementFixture;

// Without placeholders among its children a controller wires them inside addChildren, before its params;
// the plain component beside it gets its params before it reaches the stage.
TEST_F(ControllerWithPHTest, PlainChildren_WiredInsideAddChildrenBeforeParams) {
    auto doc = showPage("plain-children.json");

    EXPECT_THAT(
        Journal::lines,
        ElementsAre("Controller1 ctor", "Controller1 setBounds", "Controller1 addChildren 3",
                    "Controller1 initWithComponents [] off stage sound=default.mp3",
                    "Controller1 initWithParams", "Controller1 sound=a.mp3", "Controller1 initWithStage",
                    "phController complete",  //
                    "Plain2 ctor", "Plain2 setBounds", "Plain2 initWithParams", "Plain2 sound=b.mp3",
                    "Plain2 initWithStage", "phPlain complete"));
    EXPECT_THAT(errors, IsEmpty());
    auto page = child(*doc, "page");
    ASSERT_TRUE(page);
    EXPECT_THAT(childNames(*page), ElementsAre("background", "Controller1", "Plain2"));
}

// With nested placeholders the controller waits: each nested one places its component inside the
// controller on the stage, and the last "complete" wires the controller, after its params and set-up.
TEST_F(ControllerWithPHTest, NestedPlaceholders_WiredOnceAfterTheLastComplete) {
    auto doc = showPage("nested-placeholders.json");

    EXPECT_THAT(
        Journal::lines,
        ElementsAre("Controller1 ctor", "Controller1 setBounds", "Controller1 addChildren 4",
                    "Controller1 initWithParams", "Controller1 sound=game.mp3", "Controller1 initWithStage",
                    "phGame complete",  //
                    "Plain2 ctor", "Plain2 setBounds", "Plain2 initWithParams", "Plain2 sound=n1.mp3",
                    "Plain2 initWithStage", "ph1 complete",  //
                    "Plain3 ctor", "Plain3 setBounds", "Plain3 initWithParams", "Plain3 sound=n2.mp3",
                    "Plain3 initWithStage", "ph2 complete",  //
                    "Plain4 ctor", "Plain4 setBounds", "Plain4 initWithParams", "Plain4 sound=n3.mp3",
                    "Plain4 initWithStage", "ph3 complete",
                    "Controller1 initWithComponents [Plain2,Plain3,Plain4] on stage sound=game.mp3"));
    EXPECT_THAT(errors, IsEmpty());
    auto game = std::dynamic_pointer_cast<TestController>(child(*doc, "page")->getChildAt(1));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->wirings, 1);
    EXPECT_THAT(childNames(*game), ElementsAre("frame", "board", "Plain2", "Plain3", "Plain4"));
    // Nested bounds are the placeholders' own, in the controller's coordinates.
    auto second = game->getChildAt(3);
    EXPECT_DOUBLE_EQ(second->x(), 220);
    EXPECT_DOUBLE_EQ(second->width(), 150);
    EXPECT_DOUBLE_EQ(second->height(), 100);
}

// A placeholder in the controller's own artwork is waited for too; one inside a plain child clip places
// its component where it lies and is not.
TEST_F(ControllerWithPHTest, OwnArtworkPlaceholderCounted_DeeperOneNot) {
    auto doc =
        showPage(R"({"frames": 2, "children": [{"kind": "clip", "name": "page", "frames": 2, "children": [
        {"kind": "placeholder", "name": "phArt", "setup": {"type": "test.ArtController", "controller": true}}
    ]}]})");

    std::vector<std::string> wiring;
    for (const auto& line : Journal::lines)
        if (line.find("initWithComponents") != std::string::npos ||
            line.find("complete") != std::string::npos)
            wiring.push_back(line);
    EXPECT_THAT(wiring, ElementsAre("phArt complete", "own complete",
                                    "Controller1 initWithComponents [Plain2] on stage sound=default.mp3",
                                    "deeper complete"));
    auto controller = std::dynamic_pointer_cast<TestController>(child(*doc, "page")->getChildAt(0));
    ASSERT_TRUE(controller);
    EXPECT_THAT(childNames(*controller), ElementsAre("frame", "deep", "Plain2"));
    EXPECT_THAT(childNames(*child(*controller, "deep")), ElementsAre("Plain3"));
    EXPECT_EQ(controller->wirings, 1);
}

}  // namespace
}  // namespace orvo_test
