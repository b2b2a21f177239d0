/*
 * Checks how events travel through a tree of containers and which listeners hear them. The
 * dispatch tests share a fixture that builds a three-level chain off the stage, and their
 * listeners append to a log whose exact order is compared with the expected one. The stage tests
 * attach and detach whole branches, with handlers that change the tree while notices are still
 * being delivered. Both groups create a Runtime on a virtual clock before their display objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Runtime.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/Stage.hpp"

using namespace platform;

namespace {

struct DispatchTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the runtime is there before the
    // containers and outlives them.
    Runtime runtime{std::make_unique<VirtualClock>()};
    std::shared_ptr<Container> top = std::make_shared<Container>();
    std::shared_ptr<Container> middle = std::make_shared<Container>();
    std::shared_ptr<Container> leaf = std::make_shared<Container>();
    std::vector<std::string> log;

    void SetUp() override {
        top->addChild(middle);
        middle->addChild(leaf);
    }
    // Logs name, registration kind and the event's phase number, so "middle:bubble:3" is middle's
    // non-capture listener in phase 3. The name is captured by copy because the listener outlives
    // this call.
    void listen(const std::shared_ptr<Container>& o, const std::string& name, bool capture) {
        o->addEventListener(
            "ping",
            [this, name, capture](Event& e) {
                log.push_back(name + (capture ? ":capture" : ":bubble") + ":" +
                              std::to_string(int(e.eventPhase())));
            },
            capture);
    }
};

TEST_F(DispatchTest, CaptureGoesDownThenTargetThenBubblingGoesUp) {
    for (auto& [o, n] : {std::pair{top, "top"}, {middle, "middle"}, {leaf, "leaf"}}) {
        listen(o, n, true);
        listen(o, n, false);
    }
    leaf->dispatchEvent(Event("ping", true));
    // Six listeners give five entries: the leaf is the target, where its capture listener stays
    // silent and its plain one runs in phase 2.
    EXPECT_EQ(log, (std::vector<std::string>{"top:capture:1", "middle:capture:1", "leaf:bubble:2",
                                             "middle:bubble:3", "top:bubble:3"}));
    log.clear();
    leaf->dispatchEvent(Event("ping", false));  // not bubbling: no bubbling phase
    EXPECT_EQ(log, (std::vector<std::string>{"top:capture:1", "middle:capture:1", "leaf:bubble:2"}));
}

TEST_F(DispatchTest, PriorityThenRegistrationOrderAndTheSnapshotRules) {
    // Captured by reference below because the id is assigned only after the listener that uses it
    // is registered; by the first dispatch it is set.
    ListenerId second = 0;
    leaf->addEventListener(
        "ping", [&](Event&) { log.push_back("low"); }, false, -1);
    leaf->addEventListener("ping", [&](Event&) {
        log.push_back("first");
        leaf->removeEventListener(second);                                        // removed: skipped now
        leaf->addEventListener("ping", [&](Event&) { log.push_back("added"); });  // added: next time
    });
    second = leaf->addEventListener("ping", [&](Event&) { log.push_back("second"); });
    leaf->addEventListener(
        "ping", [&](Event&) { log.push_back("high"); }, false, 5);
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"high", "first", "low"}));
    log.clear();
    leaf->dispatchEvent(Event("ping"));
    // One "added" shows, from the first dispatch; the one registered during this run waits for the
    // next. Its priority is 0 like that of "first" but it came later, hence its place before
    // "low".
    EXPECT_EQ(log, (std::vector<std::string>{"high", "first", "added", "low"}));
}

TEST_F(DispatchTest, AKeyGivesAListenerAnIdentity) {
    int key = 0;
    int calls = 0;
    ListenerId a = leaf->addEventListener(
        "ping", [&](Event&) { ++calls; }, false, 0, &key);
    // Same type and key as the call above, so no second listener is registered although the lambda
    // is a different object: the id comes back unchanged and one dispatch counts one call.
    ListenerId b = leaf->addEventListener(
        "ping", [&](Event&) { ++calls; }, false, 0, &key);
    EXPECT_EQ(a, b);
    leaf->dispatchEvent(Event("ping"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(leaf->removeEventListener("ping", &key));
    EXPECT_FALSE(leaf->hasEventListener("ping"));
}

TEST_F(DispatchTest, StopPropagationFinishesTheCurrentObjectOnly) {
    middle->addEventListener("ping", [&](Event& e) {
        log.push_back("m1");
        e.stopPropagation();
    });
    middle->addEventListener("ping", [&](Event&) { log.push_back("m2"); });
    top->addEventListener("ping", [&](Event&) { log.push_back("top"); });
    leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log, (std::vector<std::string>{"m1", "m2"}));
}

TEST(StageEventsTest, EveryDescendantHearsAndAHandlerMayRemoveASibling) {
    Runtime runtime{std::make_unique<VirtualClock>()};
    auto stage = Stage::create();
    auto branch = std::make_shared<Container>();
    auto first = std::make_shared<Container>();
    auto second = std::make_shared<Container>();
    auto grandchild = std::make_shared<Container>();
    branch->addChild(first);
    branch->addChild(second);
    second->addChild(grandchild);
    std::vector<std::string> log;
    first->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) {
        log.push_back("first");
        branch->removeChild(second);  // second's subtree leaves before it hears anything
    });
    second->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("second"); });
    grandchild->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("grandchild"); });
    branch->addEventListener(Event::ADDED_TO_STAGE, [&](Event& e) {
        log.push_back("branch");
        EXPECT_TRUE(branch->onStage());
        EXPECT_EQ(e.target(), branch);
    });
    // The branch was assembled off the stage, so this one call makes its whole subtree arrive:
    // parents hear before children, and "first" removes its sibling before that one's turn.
    stage->addChild(branch);
    EXPECT_EQ(log, (std::vector<std::string>{"branch", "first"}));

    log.clear();
    branch->addChild(second);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "grandchild"}));

    log.clear();
    grandchild->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) {
        log.push_back(grandchild->onStage() ? "removing while attached" : "too late");
    });
    stage->removeChild(branch);
    EXPECT_EQ(log, (std::vector<std::string>{"removing while attached"}));
    EXPECT_FALSE(grandchild->onStage());
}

// Taking a child off its old parent tells it it leaves the stage; whatever its handler does with it, the
// child ends up under the new parent only, never listed by two.
TEST(StageEventsTest, AChildMovedByItsRemovalHandlerEndsUpWithOneParent) {
    Runtime runtime{std::make_unique<VirtualClock>()};
    auto stage = Stage::create();
    auto from = std::make_shared<Container>(), to = std::make_shared<Container>();
    auto elsewhere = std::make_shared<Container>();
    for (const auto& c : {from, to, elsewhere}) stage->addChild(c);
    // In the first round the handler diverts the child to a third container; in the second it adds
    // it to the destination itself, where the outer addChild must not list it twice.
    for (const auto& sideways : {elsewhere, to}) {
        auto child = std::make_shared<Container>();
        from->addChild(child);
        bool once = true;
        child->addEventListener(Event::REMOVED_FROM_STAGE, [&, sideways](Event&) {
            // The flag limits the diversion to one: later removals from the stage fire this event
            // again and would move the child once more.
            if (std::exchange(once, false)) sideways->addChild(child);
        });
        to->addChild(child);
        EXPECT_EQ(child->parent(), to);
        EXPECT_EQ(std::count(to->children().begin(), to->children().end(), child), 1);
        EXPECT_EQ(elsewhere->numChildren() + from->numChildren(), 0);
        to->removeChild(child);
    }
}

}  // namespace
