#include <gmock/gmock.h>

#include "orvo/vellix/library/PlacementFixture.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/MovieParser.hpp"

namespace orvo_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using PlaceholderTest = PlacementFixture;

std::string page(const std::string& children) {
    return R"({"frames": 2, "children": [{"kind": "clip", "name": "page", "frames": 2, "children": [)" +
           children + "]}]}";
}

// A script that runs off the stage places nothing, then or after the placeholder reaches the stage.
TEST_F(PlaceholderTest, ScriptOffTheStage_NeverPlaces) {
    auto doc = document(page(R"({"kind": "placeholder", "name": "ph", "setup": {"type": "test.Plain"}})"));
    doc->gotoAndStop(2);
    stage->addChild(doc);
    platform::FrameScriptQueue::drainAll();
    runtime.scheduler().advanceTicks(3);

    EXPECT_THAT(Journal::lines, IsEmpty());
    auto ph = child(*doc, "page")->getChildByName("ph");
    ASSERT_TRUE(ph);
    EXPECT_FALSE(ph->visible());
}

// With the depth flag the component takes the placeholder's index, below what lies above it; without it
// the component goes on top.
TEST_F(PlaceholderTest, DepthFlag_TakesThePlaceholdersIndexElseOnTop) {
    struct Case {
        const char* setup;
        std::vector<std::string> order;
    } cases[] = {
        {R"({"type": "test.Controller", "controller": true, "depth": true})", {"Controller1", "a", "b"}},
        {R"({"type": "test.Controller", "controller": true})", {"a", "b", "Controller1"}},
        // Named by its library identifier rather than its class.
        {R"({"type": "TEST_CONTROLLER", "controller": true})", {"a", "b", "Controller1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        Journal::made = 0;
        auto doc = showPage(page(std::string(R"({"kind": "placeholder", "name": "ph", "setup": )") + c.setup +
                                 R"(}, {"kind": "clip", "name": "a"}, {"kind": "clip", "name": "b"})"));
        EXPECT_EQ(childNames(*child(*doc, "page")), c.order);
    }
}

// A controller receives the placeholder's children bottom first and shows them in the same stacking
// order with their own coordinates; with no children it receives an empty list.
TEST_F(PlaceholderTest, ControllerFlag_HandsOverChildrenBottomFirst) {
    auto doc = showPage("plain-children.json");
    auto controller = std::dynamic_pointer_cast<TestController>(child(*doc, "page")->getChildAt(1));
    ASSERT_TRUE(controller);
    EXPECT_THAT(childNames(*controller), ElementsAre("frame", "A", "B", "C"));
    EXPECT_DOUBLE_EQ(controller->x(), 100);
    EXPECT_DOUBLE_EQ(controller->getChildByName("C")->x(), 60);

    Journal::made = 0;
    showPage(page(
        R"({"kind": "placeholder", "name": "ph", "setup": {"type": "test.Controller", "controller": true}})"));
    EXPECT_THAT(Journal::lines, Contains("Controller1 addChildren 0"));
    EXPECT_THAT(Journal::lines, Contains("Controller1 initWithParams"));  // with null params
}

// Without the controller flag the placeholder's artwork goes with it: the component shows only its own,
// sized to the placeholder's displayed size; the placeholder leaves and holds nothing.
TEST_F(PlaceholderTest, PlainComponent_SizedToThePlaceholderArtworkDestroyed) {
    auto doc = showPage("plain-children.json");
    auto page = child(*doc, "page");
    auto plain = std::dynamic_pointer_cast<TestPlain>(page->getChildAt(2));
    ASSERT_TRUE(plain);
    EXPECT_THAT(childNames(*plain), ElementsAre("plainFace"));
    EXPECT_DOUBLE_EQ(plain->width(), 200);  // 100 wide at scale 2
    EXPECT_DOUBLE_EQ(plain->height(), 100);
    EXPECT_FALSE(page->getChildByName("phPlain"));
    EXPECT_EQ(plain->sound, "b.mp3");
}

// Placeholders inside a placeholder that is not a controller's go with it and place nothing.
TEST_F(PlaceholderTest, PlaceholdersInsideAPlainOne_PlaceNothing) {
    auto doc = showPage(page(R"({"kind": "placeholder", "name": "outer", "setup": {"type": "test.Plain"},
        "children": [{"kind": "placeholder", "name": "inner", "setup": {"type": "test.Plain"}}]})"));

    EXPECT_THAT(childNames(*child(*doc, "page")), ElementsAre("Plain1"));
    EXPECT_THAT(Journal::lines, ::testing::Not(Contains("Plain2 ctor")));
    EXPECT_THAT(Journal::lines, ::testing::Not(Contains("inner complete")));
    EXPECT_THAT(errors, IsEmpty());
}

// A component type that names no class: the placeholder stays, invisible, sends no "complete", and the
// controller around it keeps waiting.
TEST_F(PlaceholderTest, UnknownComponentType_PlacesNothingAndTheControllerWaits) {
    auto doc = showPage(page(R"({"kind": "placeholder", "name": "phGame", "setup": {"type": "test.Controller",
        "controller": true}, "children": [
          {"kind": "placeholder", "name": "ph1", "setup": {"type": "test.Plain"}},
          {"kind": "placeholder", "name": "ph2", "setup": {"type": "test.Missing"}}]})"));

    auto controller = std::dynamic_pointer_cast<TestController>(child(*doc, "page")->getChildAt(0));
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->wirings, 0);
    EXPECT_THAT(childNames(*controller), ElementsAre("frame", "ph2", "Plain2"));
    EXPECT_FALSE(controller->getChildByName("ph2")->visible());
    EXPECT_THAT(Journal::lines, Contains("ph1 complete"));
    EXPECT_THAT(Journal::lines, ::testing::Not(Contains("ph2 complete")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("test.Missing"));
}

// A set-up is checked before it runs: every problem names the key at fault, a sound one has none.
TEST_F(PlaceholderTest, CheckSetup_NamesTheKeyAtFault) {
    struct Case {
        const char* setup;
        const char* problem;  // the start of the one problem, or null
    } cases[] = {
        {R"({"type": "test.Plain", "params": {"sound": "a.mp3", "count": 2}})", nullptr},
        {R"({"type": "test.Controller", "controller": true, "depth": true})", nullptr},
        {R"({"type": "test.Missing"})", "\"type\": no library component is named \"test.Missing\""},
        {R"({"type": "test.Library"})", "\"type\": no library component"},
        {R"({"type": "test.Plain", "controller": true})",
         "\"controller\": test.Plain takes over no children"},
        {R"({"type": "test.Plain", "controller": "yes"})", "\"controller\": true or false"},
        {R"({"type": "test.Plain", "selfIndex": true})", "\"selfIndex\": not a set-up key"},
        {R"({"type": "test.Plain", "params": {"sond": "a.mp3"}})",
         "\"params/sond\": test.Plain has no property"},
        {R"({"type": "test.Plain", "params": {"count": "three"}})", "\"params/count\": "},
        {R"({"type": "test.Plain", "params": [1]})", "\"params\": an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        auto problems = orvo::vellix::library::Placeholder::checkSetup(
            platform::MovieParser::parseValue(c.setup, "setup.json", platform::ClassRegistry::instance()));
        if (!c.problem) {
            EXPECT_THAT(problems, IsEmpty());
        } else {
            ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
            EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
        }
    }
}

}  // namespace
}  // namespace orvo_test
