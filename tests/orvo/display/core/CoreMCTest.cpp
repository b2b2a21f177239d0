/*
 * Pins down what the base clip promises its subclasses: one listener per event type, one set-up at
 * the first arrival on the stage, and a destroy that works down through the children. Most tests
 * build small trees of probes, move them on and off the stage, and compare counters or the shared
 * journal. The later tests cover typed look-ups, the activation flag, log output and calls made
 * through an interface.
 */
#include "orvo/display/core/CoreMC.hpp"

#include <gtest/gtest.h>

#include "orvo/display/core/CoreMCFixture.hpp"
#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "orvo/vellix/interfaces/IRefreshObserver.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Shape.hpp"

namespace {

using orvo::display::core::CoreMC;
using orvo_test::CoreMCFixture;
using orvo_test::Probe;
using orvo_test::RepeatingProbe;

class CoreMCTest : public CoreMCFixture {};

std::shared_ptr<Probe> probe(const std::string& name) {
    auto p = CoreMC::make<Probe>();
    // The name becomes the prefix of this clip's journal lines, so a clip that is to be told apart
    // there needs its own.
    p->setName(name);
    return p;
}

TEST_F(CoreMCTest, TheAbstractBaseIsRefusedAndSubclassesAreNot) {
    try {
        CoreMC::make<CoreMC>();
        FAIL() << "CoreMC itself was made";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "An abstract class cannot be instanciated.");
    }
    EXPECT_NO_THROW(CoreMC::make<Probe>());
    // Data cannot name it either: it has no factory.
    EXPECT_THROW(platform::ClassRegistry::instance().create("orvo.display.core.CoreMC"),
                 platform::ArgumentError);
    // Made some other way, it is refused as soon as it reaches the stage.
    EXPECT_ANY_THROW(stage->addChild(std::make_shared<CoreMC>()));
}

TEST_F(CoreMCTest, OneListenerPerTypeWhoeverAddsItAndRemovalByType) {
    auto clip = probe("clip");
    int first = 0, second = 0, third = 0;
    // Only the addresses are used, to tell one listener from another; the values are never read.
    int a, b, c;  // the listeners' owners
    clip->addEventListener(
        "click", [&](platform::Event&) { ++first; }, &a);
    clip->addEventListener(
        "click", [&](platform::Event&) { ++second; }, &b);  // dropped silently
    clip->dispatchEvent(platform::Event("click"));
    EXPECT_EQ((std::pair{first, second}), (std::pair{1, 0}));

    clip->removeEventListener("never-added", &a);  // nothing happens
    // Removing with another listener frees the type but leaves the recorded one registered.
    clip->removeEventListener("click", &b);
    EXPECT_FALSE(clip->hasListenerRecord("click"));
    clip->dispatchEvent(platform::Event("click"));
    // The first listener still fires although its record is gone, because the removal named a
    // different owner.
    EXPECT_EQ(first, 2);
    clip->addEventListener(
        "click", [&](platform::Event&) { ++third; }, &c);
    clip->dispatchEvent(platform::Event("click"));
    // The freed type accepts a new listener, which now fires beside the old one: first goes from 2
    // to 3 and third from 0 to 1.
    EXPECT_EQ((std::tuple{first, second, third}), (std::tuple{3, 0, 1}));

    // Removal with the recorded listener undoes its registration.
    clip->removeEventListener("click", &c);
    clip->dispatchEvent(platform::Event("click"));
    // Only the third listener was really taken off, so it stays at 1 while the first one, no
    // longer on record, reaches 4.
    EXPECT_EQ((std::tuple{first, second, third}), (std::tuple{4, 0, 1}));
}

TEST_F(CoreMCTest, AListenerBoundToItsOwnerDoesNotKeepItAlive) {
    struct Owner {
        int heard = 0;
        void onClick(platform::Event&) { ++heard; }
    };
    auto clip = probe("clip");
    auto owner = std::make_shared<Owner>();
    // Watches the owner without holding it; if the clip held a strong reference, this would not
    // expire at the reset below.
    std::weak_ptr<Owner> weak = owner;
    clip->addEventListener("click", owner, &Owner::onClick);
    clip->dispatchEvent(platform::Event("click"));
    EXPECT_EQ(owner->heard, 1);
    owner.reset();
    EXPECT_TRUE(weak.expired());
    // The registration outlives its owner, so dispatching must cope with an owner that is gone.
    EXPECT_NO_THROW(clip->dispatchEvent(platform::Event("click")));
}

TEST_F(CoreMCTest, AClipMadeByCodeIsSetUpOnItsFirstArrivalOnly) {
    auto once = probe("once");
    auto repeating = CoreMC::make<RepeatingProbe>();
    EXPECT_EQ(once->stageSetups, 0);
    // Two full rounds on and off the stage: the ordinary probe is set up in the first only, the
    // one that skips the base in both.
    for (int i = 0; i < 2; ++i) {
        stage->addChild(once);
        stage->addChild(repeating);
        stage->removeChild(once);
        stage->removeChild(repeating);
    }
    EXPECT_EQ(once->stageSetups, 1);
    EXPECT_EQ(repeating->stageSetups, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"once:init(event)"}));
    // Once set up, the type is free for the clip's own use.
    EXPECT_FALSE(once->hasListenerRecord(platform::Event::ADDED_TO_STAGE));
    // The override never calls the base, so the hook's record stays, and that is why it runs again
    // at the next arrival.
    EXPECT_TRUE(repeating->hasListenerRecord(platform::Event::ADDED_TO_STAGE));
}

TEST_F(CoreMCTest, AListenerForAddedToStageBeforeTheSetUpIsDropped) {
    auto clip = probe("clip");
    bool heard = false;
    // The clip's own set-up hook already holds this type, so one listener per type means this one
    // is refused without an error. The set-up itself still runs.
    clip->addEventListener(
        platform::Event::ADDED_TO_STAGE, [&](platform::Event&) { heard = true; }, &heard);
    stage->addChild(clip);
    EXPECT_FALSE(heard);
    EXPECT_EQ(clip->stageSetups, 1);
}

TEST_F(CoreMCTest, AClipBuiltByAFrameOnTheStageIsSetUpBeforeTheFrameScripts) {
    auto movie =
        create("platform.display.TimelineClip",
               symbol(2, {instance("test.Probe", "built", 2, 2), instance("test.Probe", "early", 1, 2)}));
    ASSERT_TRUE(movie);
    // Script indexes count from 0, unlike the frames of the children: index 1 is frame 2.
    movie->addFrameScript(1, [&] { journal.push_back("frame 2 script"); });
    stage->addChild(movie);  // "early" was built off the stage with the movie: it waited for the stage
    // Frame 2 creates "built" while the movie is already on the stage, so it is set up at once and
    // without an event, before the script of that frame runs.
    movie->gotoAndStop(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"early:init(event)", "built:init", "frame 2 script"}));
    auto built = std::dynamic_pointer_cast<Probe>(movie->getChildByName("built"));
    ASSERT_TRUE(built);
    stage->removeChild(movie);
    stage->addChild(movie);
    EXPECT_EQ(built->stageSetups, 1);
}

TEST_F(CoreMCTest, DestroyTakesOffEveryChildBottomFirstAndDestroysTheClips) {
    auto parent = probe("parent");
    auto clip = probe("clip");
    auto bottom = probe("bottom"), top = probe("top"), grandchild = probe("grandchild");
    auto shape = std::make_shared<platform::Shape>();
    // From bottom to top, clip holds bottom (with grandchild inside), a plain shape and top. The
    // shape is no CoreMC, so it has to be removed but has no line in the journal.
    bottom->addChild(grandchild);
    clip->addChild(bottom);
    clip->addChild(shape);
    clip->addChild(top);
    parent->addChild(clip);
    stage->addChild(parent);
    // Drops the set-up lines written on arrival, leaving only what destroy() causes.
    journal.clear();
    int heard = 0;
    clip->addEventListener(
        "click", [&](platform::Event&) { ++heard; }, &heard);

    clip->destroy();
    // Depth first: grandchild comes before top because the whole branch under bottom is finished
    // before the next sibling is taken.
    EXPECT_EQ(journal, (std::vector<std::string>{"clip:destroy", "bottom:destroy", "grandchild:destroy",
                                                 "top:destroy"}));
    EXPECT_EQ(clip->numChildren(), 0);
    EXPECT_EQ(shape->parent(), nullptr);
    // A child is detached before its own destroy() is called, so code in an override cannot count
    // on having a parent.
    EXPECT_FALSE(bottom->hadParentWhenDestroyed);
    EXPECT_FALSE(top->hadParentWhenDestroyed);
    EXPECT_EQ(clip->parent(), parent);  // the clip itself stays where it is
    clip->dispatchEvent(platform::Event("click"));
    // Destroying also took off the clip's listeners, so the click dispatched after it is not
    // heard.
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(bottom->name(), "bottom");  // destroyed objects stay readable

    journal.clear();
    clip->destroy();  // nothing left to do
    // The children were detached the first time, so a second call does not reach them again.
    EXPECT_EQ(journal, (std::vector<std::string>{"clip:destroy"}));
    // Listeners may be registered again after a destroy.
    clip->addEventListener(
        "click", [&](platform::Event&) { ++heard; }, &heard);
    clip->dispatchEvent(platform::Event("click"));
    EXPECT_EQ(heard, 1);
}

TEST_F(CoreMCTest, DestroyCopesWithAChildThatTakesItsSiblingAlong) {
    auto clip = probe("clip");
    auto first = probe("first"), second = probe("second"), third = probe("third");
    for (auto& c : {first, second, third}) clip->addChild(c);
    stage->addChild(clip);
    // Taking first off the stage fires this handler in the middle of destroy(), and it removes
    // second as well. Of three children only third is then left, so a loop relying on a count
    // taken at the start would reach for a child that is no longer there.
    first->addEventListener(platform::Event::REMOVED_FROM_STAGE, [&](platform::Event&) {
        // The check matters because removing a child that has already left its parent would be a
        // mistake of the test's own.
        if (second->parent()) clip->removeChild(second);
    });
    EXPECT_NO_THROW(clip->destroy());
    EXPECT_EQ(clip->numChildren(), 0);
    EXPECT_EQ(third->parent(), nullptr);
}

class Refreshable : public Probe, public orvo::vellix::interfaces::IRefreshObserver {
public:
    void refresh() override {}
};

TEST_F(CoreMCTest, TypedLookUpsAmongDirectChildren) {
    auto clip = probe("clip");
    // Filled with two entries beforehand, to show that collecting appends to the list and leaves
    // earlier entries alone.
    std::vector<std::shared_ptr<orvo::vellix::interfaces::IRefreshObserver>> list{
        std::make_shared<Refreshable>(), std::make_shared<Refreshable>()};
    auto before = list;
    clip->addChild(probe("plain"));
    // Comparing addresses shows that the caller's own list is returned, not a copy.
    EXPECT_EQ(&clip->collectChildrenToVector(list), &list);
    EXPECT_EQ(list, before);
    EXPECT_EQ(clip->getFirstChildOfType<orvo::vellix::interfaces::IRefreshObserver>(), nullptr);
    EXPECT_EQ(clip->getLastChildOfType<Refreshable>(), nullptr);

    auto lower = CoreMC::make<Refreshable>(), upper = CoreMC::make<Refreshable>();
    auto nested = CoreMC::make<Refreshable>();
    clip->addChild(lower);
    clip->addChild(probe("between"));
    clip->addChild(upper);
    lower->addChild(nested);  // only direct children count
    clip->collectChildrenToVector(list);
    // The two entries from before plus lower and upper; nested sits one level too deep, and
    // "plain" and "between" are not of the type.
    ASSERT_EQ(list.size(), 4u);
    // The list holds interface pointers, so the clip is converted to the same type before
    // comparing.
    EXPECT_EQ(list[2], std::static_pointer_cast<orvo::vellix::interfaces::IRefreshObserver>(lower));
    EXPECT_EQ(list[3], std::static_pointer_cast<orvo::vellix::interfaces::IRefreshObserver>(upper));
    EXPECT_EQ(clip->getFirstChildOfType<Refreshable>(), lower);
    EXPECT_EQ(clip->getLastChildOfType<Refreshable>(), upper);
    // A Refreshable is a Probe too, so the search by base type stops at the lowest child, "plain".
    EXPECT_EQ(clip->getFirstChildOfType<Probe>()->name(), "plain");
}

TEST_F(CoreMCTest, ActivationFlagAndLogEntry) {
    auto clip = probe("clip");
    EXPECT_FALSE(clip->isActivated());
    clip->activate();
    EXPECT_TRUE(clip->isActivated());
    clip->deactivate();
    EXPECT_FALSE(clip->isActivated());

    std::vector<std::string> lines;
    // The sink is shared by the whole process and captures a local list by reference, so the
    // previous one is put back before this test ends.
    auto previous =
        platform::Log::setSink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    clip->setQualifiedClassName("vu.tamble.props.SWFProps");
    clip->log("Error: no such page");
    platform::Log::setSink(previous);
    // One call gives three lines: a header with only the last part of the qualified name, the
    // text, and an empty line.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"MESSAGE FROM: [object SWFProps]", "Error: no such page", ""}));
}

// A content movie fulfils its contract's lifecycle through the base clip.
class Movie : public Probe, public orvo::vellix::interfaces::IExternalSWF {
public:
    // Fixed answers for a single page that is both first and last; they are there to make the
    // class complete, and the test below reads none of them.
    std::string path() const override { return "externalSWF/root.json"; }
    std::string pathToParent() const override { return ""; }
    std::string pathToPrevious() const override { return ""; }
    std::string pathToNext() const override { return ""; }
    int numPages() const override { return 1; }
    int currentPage() const override { return 1; }
    bool isFirst() const override { return true; }
    bool isLast() const override { return true; }
    platform::Value getProp(const std::string&) const override { return nullptr; }
    void gotoPage(int) override {}
};

TEST_F(CoreMCTest, ContractsThatExtendTheLifecycleAreFulfilledByTheBaseClip) {
    auto movie = CoreMC::make<Movie>();
    movie->setName("movie");
    // The same object seen through the interface. Movie defines none of activate(), deactivate()
    // or destroy() itself, so the calls made here have to arrive at the ones inherited from the
    // clip.
    std::shared_ptr<orvo::vellix::interfaces::IExternalSWF> swf = movie;
    swf->activate();
    EXPECT_TRUE(movie->isActivated());
    swf->deactivate();
    EXPECT_FALSE(movie->isActivated());
    journal.clear();
    swf->destroy();
    // The line comes from the probe's destroy(), which proves that the call through the interface
    // reached the override.
    EXPECT_EQ(journal, (std::vector<std::string>{"movie:destroy"}));
}

}  // namespace
