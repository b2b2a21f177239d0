/*
 * Checks how a button bar picks its buttons for a movie, shows and hides them, and reports their
 * taps. The fixture puts seven bar buttons and some other children on a page and gathers the bar's
 * events in a list. FakeSWF supplies the settings, neighbours and page count from which the bar
 * derives its choice, and AppliedBar activates that choice at once. Buttons appear and vanish by
 * scaling, so a test has to let the animation finish before it reads what is shown or taps a
 * button.
 */
#include "orvo/vellix/display/buttonbar/ButtonBar.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "orvo/display/components/buttons/ButtonFixture.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/display/buttonbar/buttons/ButtonBarButton.hpp"
#include "orvo/vellix/events/ButtonBarEvent.hpp"
#include "platform/core/Error.hpp"

namespace {

using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::display::buttonbar::ButtonBar;
using orvo::vellix::display::buttonbar::buttons::ButtonBarButton;
using orvo::vellix::events::ButtonBarEvent;
using Ids = std::vector<int>;

// The bar button base refuses to be made directly, so the tests need this subclass. Its scale
// animation also gives them something to measure: a hidden button is recognised by its small
// scaleX.
class ScalingBarButton : public ButtonBarButton {
public:
    ScalingBarButton() {
        animation = std::make_shared<orvo::display::behaviours::animation::AnimationScale>(
            sharedAs<platform::DisplayObject>());
    }
};
class ToggleBarButton : public ScalingBarButton {
public:
    // A toggle alternates the isDown value it reports from tap to tap, where the other buttons
    // here report false.
    ToggleBarButton() { _isToggle = true; }
};

// Applies its choice, as the course's bar does.
class AppliedBar : public ButtonBar {
public:
    // The base only works out the identifiers; activating them is left to the subclass. They are
    // returned as well, so a test can compare the choice with what really appears.
    std::vector<int> setupWithSWF(
        const std::shared_ptr<orvo::vellix::interfaces::IExternalSWF>& swf) override {
        std::vector<int> ids = ButtonBar::setupWithSWF(swf);
        setActiveButtons(ids);
        return ids;
    }
};

class FakeSWF : public orvo::vellix::interfaces::IExternalSWF {
public:
    void activate() override {}
    void deactivate() override {}
    void destroy() override {}
    std::string path() const override { return "externalSWF/{Unit 1}/Lesson 2/root.json"; }
    std::string pathToParent() const override { return "externalSWF/{Unit 1}/root.json"; }
    std::string pathToPrevious() const override { return previous; }
    std::string pathToNext() const override { return next; }
    int numPages() const override { return pages; }
    int currentPage() const override { return 1; }
    // First and last follow from the neighbour paths, so setting `previous` or `next` keeps both
    // answers consistent.
    bool isFirst() const override { return previous.empty(); }
    bool isLast() const override { return next.empty(); }
    platform::Value getProp(const std::string& name) const override {
        auto it = props.find(name);
        // A setting that was not given comes back as an empty value, which lets a test tell unset
        // from an explicit false.
        return it == props.end() ? platform::Value() : it->second;
    }
    void gotoPage(int) override {}

    std::map<std::string, platform::Value> props;
    std::string previous, next;
    int pages = 1;
};

class ButtonBarTest : public orvo_test::ButtonFixture {
protected:
    void SetUp() override {
        auto& r = platform::ClassRegistry::instance();
        r.define<ScalingBarButton>("test.ScalingBarButton")
            .base("orvo.vellix.display.buttonbar.buttons.ButtonBarButton");
        // Names ScalingBarButton as its base, which is registered just above.
        r.define<ToggleBarButton>("test.ToggleBarButton").base("test.ScalingBarButton");
        r.define<AppliedBar>("test.AppliedBar").base("orvo.vellix.display.buttonbar.ButtonBar");
        // Seven bar buttons 120 apart, the refresh button a toggle, with a plain button and decoration
        // among them that the bar does not count.
        std::string children =
            R"({"kind": "shape", "items": [{"rect": [0, 0, 1024, 120], "fill": "#FFFFFF"}]})";
        // Button i stands at x = 10 + 120 * i, so the fourth one, NEXT with identifier 3, is at
        // 370. The plain button goes in just before it, so a bar that counted all its children
        // would give every later button the wrong identifier.
        for (int i = 0; i < 7; ++i) {
            if (i == 3)
                children +=
                    R"(, {"kind": "instance", "class": "test.PushButton", "symbol": "ButtonArt", "x": 900})";
            children += std::string(R"(, {"kind": "instance", "class": ")") +
                        (i == ButtonBarButtons::REFRESH ? "test.ToggleBarButton" : "test.ScalingBarButton") +
                        R"(", "symbol": "ButtonArt", "x": )" + std::to_string(10 + 120 * i) + R"(, "y": 20})";
        }
        auto doc =
            show(std::string(R"({"symbols": {)") + orvo_test::BUTTON_ART +
                 R"(}, "children": [{"kind": "instance", "class": "test.AppliedBar", "name": "bar", "y": 600,
                        "children": [)" +
                 children + "]}]}");
        bar = child<AppliedBar>(*doc, "bar");
        ASSERT_TRUE(bar);
        bar->platform::EventDispatcher::addEventListener(
            ButtonBarEvent::BUTTON_INTERACTION, [this](platform::Event& e) {
                const auto& data = static_cast<ButtonBarEvent&>(e).data.asRecord();
                reports.push_back({data.get("button").asInt(), data.get("isDown").asBool()});
            });
    }
    // The identifiers whose buttons stand shown once their animations are over.
    Ids shown() {
        // Gives running scale animations time to end, which is why some tests call this only to
        // wait and ignore the result.
        host.advanceMs(500);
        Ids ids;
        // The buttons and their identifiers are parallel lists, read with the same index; a scale
        // above one half counts as shown.
        for (size_t i = 0; i < bar->getButtons().size(); ++i)
            if (std::dynamic_pointer_cast<platform::DisplayObject>(bar->getButtons()[i])->scaleX() > 0.5)
                ids.push_back(bar->getButtonsOrder()[i]);
        return ids;
    }
    // The identifier must belong to a button on this bar: buttonWithID gives null for others, such
    // as AUDIOPLAYER, and the result is dereferenced here.
    platform::Point centreOf(int id) {
        return centre(*std::dynamic_pointer_cast<platform::DisplayObject>(bar->buttonWithID(id)));
    }

    std::shared_ptr<AppliedBar> bar;
    std::vector<std::pair<int, bool>> reports;
};

TEST_F(ButtonBarTest, TheAbstractBasesAreRefused) {
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two would have different types and could not share one braced list.
    for (auto make : {+[] { orvo::display::core::CoreMC::make<ButtonBar>(); },
                      +[] { orvo::display::core::CoreMC::make<ButtonBarButton>(); }}) {
        try {
            make();
            ADD_FAILURE() << "an abstract base was made";
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), "An abstract class cannot be instanciated.");
        }
    }
    EXPECT_FALSE(platform::ClassRegistry::instance().isCreatable("orvo.vellix.display.buttonbar.ButtonBar"));
}

TEST_F(ButtonBarTest, OnlyBarButtonsAreCollectedInDisplayOrderAndAllStartHidden) {
    ASSERT_EQ(bar->getButtons().size(), 7u);
    EXPECT_EQ(bar->getButtonsOrder(), (Ids{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(
        std::dynamic_pointer_cast<platform::DisplayObject>(bar->buttonWithID(ButtonBarButtons::NEXT))->x(),
        370);
    // A valid identifier without a button on this bar gives null rather than an error.
    EXPECT_EQ(bar->buttonWithID(ButtonBarButtons::AUDIOPLAYER), nullptr);
    EXPECT_TRUE(shown().empty());
}

TEST_F(ButtonBarTest, TheChoiceFollowsTheMoviesSettingsNeighboursAndPages) {
    struct Case {
        const char* movie;
        std::map<std::string, platform::Value> props;
        std::string previous, next;
        int pages;
        // Identifiers 0, 1 and 4 appear unless their setting disables them, 2 and 3 need a
        // previous or next neighbour, and 5 and 6 need more than one page.
        Ids chosen;
    } cases[] = {
        {"home", {{"homeDisabled", true}, {"backDisabled", true}, {"refreshDisabled", true}}, "", "", 1, {}},
        {"refresh off, a next sibling", {{"refreshDisabled", true}}, "", "n", 1, {0, 1, 3}},
        {"settings false or unset count as unset", {{"homeDisabled", false}}, "p", "", 1, {0, 1, 2, 4}},
        {"several pages", {}, "p", "n", 3, {0, 1, 2, 3, 4, 5, 6}},
    };
    // All cases run on the same bar, so each set-up must also take back the earlier choice: button
    // 3 is shown in the second case and has to be gone in the third.
    for (const Case& c : cases) {
        auto swf = std::make_shared<FakeSWF>();
        swf->props = c.props;
        swf->previous = c.previous;
        swf->next = c.next;
        swf->pages = c.pages;
        EXPECT_EQ(bar->setupWithSWF(swf), c.chosen) << c.movie;
        EXPECT_EQ(shown(), c.chosen) << c.movie;
    }
}

TEST_F(ButtonBarTest, PageButtonsFollowThePageAndHidePreviousOnPageOneAtOnce) {
    auto swf = std::make_shared<FakeSWF>();
    swf->pages = 3;
    bar->setupWithSWF(swf);
    // No time has passed since the set-up, so button 5 is called off while its appearance has only
    // just begun. The first argument governs button 5, the second button 6.
    bar->updateInternalNaviButtons(false, true);  // as the owner does right after the set-up
    EXPECT_EQ(shown(), (Ids{0, 1, 4, 6}));
    bar->updateInternalNaviButtons(true, true);
    EXPECT_EQ(shown(), (Ids{0, 1, 4, 5, 6}));
    bar->updateInternalNaviButtons(true, false);
    EXPECT_EQ(shown(), (Ids{0, 1, 4, 5}));
    bar->deactivateAllButtons();
    EXPECT_TRUE(shown().empty());
}

TEST_F(ButtonBarTest, TapsOfShownButtonsAreReportedOnceWithTheirIdentifierAndLook) {
    auto swf = std::make_shared<FakeSWF>();
    swf->next = "n";
    bar->setupWithSWF(swf);
    // The set-up has already activated this button because the movie has a next neighbour. A
    // second listener would show up below as a doubled {3, false}.
    bar->activateButtonWithID(ButtonBarButtons::NEXT);  // again: no second listener
    // Waits until the buttons have grown, so that the taps find them.
    shown();
    host.tap(centreOf(ButtonBarButtons::NEXT));
    host.tap(centreOf(ButtonBarButtons::REFRESH));
    host.tap(centreOf(ButtonBarButtons::REFRESH));
    // A press on home let go outside the bar still counts.
    host.press(centreOf(ButtonBarButtons::HOME));
    // The bar begins at y = 600, so this point lies well above it.
    host.move({500, 100});
    host.release({500, 100});
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{3, false}, {4, true}, {4, false}, {0, false}}));

    reports.clear();
    bar->deactivateButtonWithID(ButtonBarButtons::NEXT);
    // Kept from before the button shrinks, so both taps land on the same spot.
    const platform::Point next = centreOf(ButtonBarButtons::NEXT);
    host.tap(next);  // shrinking but still there: not listened to
    shown();
    host.tap(next);  // gone to nothing
    EXPECT_TRUE(reports.empty());
}

}  // namespace
