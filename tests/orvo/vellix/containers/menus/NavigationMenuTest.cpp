/*
 * Checks when a navigation menu's buttons start to answer taps and which movie path each of them
 * asks for. One fixture hands three buttons straight to a menu; the other lets nested placeholders
 * on a page build the menu. In both, TestMenu reads its folders from a static list and starts the
 * reveal, so that list has to be filled before a menu is made. Neither fixture loads a real movie:
 * a tap that navigates ends in an IO_ERROR on the load manager, and the text of that event is what
 * the tests compare.
 */
#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "orvo/display/components/buttons/ButtonFixture.hpp"
#include "orvo/vellix/containers/menus/buttons/NaviButtonWithContent.hpp"
#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"
#include "orvo/vellix/library/PlacementFixture.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AssetsManagerFixture.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/tween/Tween.hpp"

namespace {

using orvo::vellix::containers::menus::NavigationMenu;
using orvo::vellix::containers::menus::buttons::NaviButtonWithContent;
using orvo::vellix::containers::menus::buttons::NavigationButton;
using orvo::vellix::utils::AppPropsManager;
using orvo::vellix::utils::NavigationManager;
using Strings = std::vector<std::string>;

// A menu button that fades in, as the course's section buttons do.
class FadeNaviButton : public NavigationButton {
public:
    // A base constructor cannot reach this override through virtual dispatch, so the button
    // installs its fade itself once its own part is being built.
    FadeNaviButton() { setAnimation(); }

protected:
    void setAnimation() override {
        animation = std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
            sharedAs<platform::DisplayObject>());
    }
};

// A menu that sends its buttons to the folders of its list, as the course's menus do, and notes when it
// was set up.
class TestMenu : public NavigationMenu {
public:
    // Static because the registry makes the menu from its class name, which leaves no instance to
    // configure beforehand. Each fixture's SetUp fills it again, so no test depends on what
    // another left behind.
    static inline Strings folders;
    // Runtime milliseconds at which the paths were handed out; -1 means that this has not happened
    // yet. The tests measure all reveal times from here.
    double setUpAt = -1;

protected:
    void setButtonPaths() override {
        setUpAt = platform::Runtime::current().msSinceStart();
        // Stops at the shorter of the two lists, so surplus buttons stay without a path and
        // surplus folders are ignored.
        for (size_t i = 0; i < buttons.size() && i < folders.size(); ++i)
            buttons[i]->setPathToNavigate(folders[i]);
        // Starts the reveal, and comes after the loop so that each button has its path before it
        // can be listened to. A menu that skips this call runs no timer, as the test with the base
        // menu shows.
        startButtonsAnimation();
    }
};

// The master container as the navigation service sees it.
class FakeContainer : public orvo::vellix::interfaces::IMasterContainer {
public:
    void setSWF(const std::shared_ptr<orvo::vellix::interfaces::IExternalSWF>&) override {}
    // Counted so that a test can tell a tap that navigated from one that was ignored.
    void removeSWF() override { ++removals; }
    int removals = 0;
};

// Keeps a page of three buttons under a host whose clock the tests move by hand. Settings,
// navigation service, installation root and log sink are process-wide, so SetUp installs them and
// TearDown puts them back.
class NavigationMenuTest : public orvo_test::ButtonFixture {
protected:
    void SetUp() override {
        auto& r = platform::ClassRegistry::instance();
        // The names given here are the ones used in the page's JSON and in placeMenu, so they must
        // be registered before either runs.
        r.define<FadeNaviButton>("test.FadeNaviButton")
            .base("orvo.vellix.containers.menus.buttons.NavigationButton");
        r.define<TestMenu>("test.Menu").base("orvo.vellix.containers.menus.NavigationMenu");
        TestMenu::folders = {"{Unit 1}", "{Unit 2}", "{Unit 3}"};
        AppPropsManager::reset();
        // These values frame each requested path: folder "{Unit 1}" becomes "externalSWF/{Unit
        // 1}/root.json".
        settings->values["DEFAULT_SWF_NAME"] = "root.json";
        settings->values["EXTERNAL_SWF_FOLDER"] = "externalSWF";
        settings->values["os"] = "Linux";
        AppPropsManager::setPropsObject(settings);
        // An installation without movies: every request the menus make shows up as a failed load.
        platform::Installation::setRoot(std::filesystem::temp_directory_path().string());
        // The earlier sink is kept for TearDown. The new one captures the fixture, so it must not
        // stay installed after the fixture is gone.
        previousSink = platform::Log::setSink(
            [this](platform::LogLevel, std::string_view text) { trace.emplace_back(text); });
        NavigationManager::reset();
        NavigationManager::init(container);
        // Attached after init, to the load manager of the service that was just set up. The
        // qualified call selects the dispatcher's own function instead of one that the load
        // manager's class may declare under the same name.
        NavigationManager::getLoadManager()->platform::EventDispatcher::addEventListener(
            platform::Event::IO_ERROR, [this](platform::Event& e) {
                // The pointer form of dynamic_cast gives null for an event without text, so such
                // an event is passed over instead of throwing.
                if (auto* text = dynamic_cast<platform::TextEvent*>(&e)) requests.push_back(text->text());
            });
    }
    void TearDown() override {
        NavigationManager::reset();
        AppPropsManager::reset();
        platform::Installation::reset();
        platform::Log::setSink(previousSink);
    }

    // Three editor-placed buttons, handed to a new menu as a placeholder hands over its children; the
    // menu then takes the placeholder's place on the page.
    std::shared_ptr<TestMenu> placeMenu(const std::string& menuClass = "test.Menu") {
        page = show(R"({"children": [
            {"kind": "instance", "class": "test.FadeNaviButton", "name": "b1", "x": 100, "y": 100, "children": [
                {"kind": "shape", "items": [{"roundRect": [0, 0, 150, 100, 20], "fill": "#FE1200"}]}]},
            {"kind": "instance", "class": "orvo.vellix.containers.menus.buttons.NavigationButton", "name": "b2", "x": 300, "y": 100, "children": [
                {"kind": "shape", "items": [{"roundRect": [0, 0, 150, 100, 20], "fill": "#40A50A"}]}]},
            {"kind": "instance", "class": "orvo.vellix.containers.menus.buttons.NaviButtonWithContent", "name": "b3", "x": 500, "y": 100, "children": [
                {"kind": "shape", "items": [{"roundRect": [0, 0, 150, 100, 20], "fill": "#0091FB"}]}]}
        ]})");
        // Fetched before the handover, because the buttons become children of the menu and are
        // looked up there from then on.
        const auto children = page->children();
        auto made = platform::ClassRegistry::instance().create(menuClass);
        auto controller = std::dynamic_pointer_cast<orvo::vellix::interfaces::IControllerWithPH>(made);
        // Held as the base type so that button() works for the plain NavigationMenu as well as for
        // TestMenu.
        placed = std::dynamic_pointer_cast<NavigationMenu>(made);
        controller->addChildren(children);
        page->addChild(placed);
        // Null when menuClass names a menu that is not a TestMenu. A caller that asks for such a
        // menu has to ignore the result and go through `placed`.
        auto menu = std::dynamic_pointer_cast<TestMenu>(made);
        return menu;
    }
    std::shared_ptr<platform::DisplayObject> button(const std::string& name) const {
        return placed->getChildByName(name);
    }
    // Advances to `ms` after the menu's set-up.
    void at(double setUpAt, double ms) { host.advanceMs(setUpAt + ms - host.nowMs()); }
    // The movies asked for since the last look. None exists here, so each request fails and the
    // navigation service then asks for home: only the first of each batch came from the menu.
    Strings takeRequests() {
        // Moves the clock by nothing, which lets work that is already due run, so a failure caused
        // by the latest tap is in the list before it is read.
        host.advanceMs(0);
        Strings out;
        if (!requests.empty()) out.push_back(requests.front());
        // Drops the follow-up requests for home too, so the next look starts from an empty list.
        requests.clear();
        return out;
    }

    std::shared_ptr<orvo_test::RunTimeSettings> settings = std::make_shared<orvo_test::RunTimeSettings>();
    std::shared_ptr<FakeContainer> container = std::make_shared<FakeContainer>();
    std::shared_ptr<platform::TimelineClip> page;
    std::shared_ptr<NavigationMenu> placed;
    Strings requests;
    Strings trace;
    platform::Log::Sink previousSink;
};

// Probes each button just before and just after its due time, so a reveal that comes early, late
// or out of order fails at the button concerned.
TEST_F(NavigationMenuTest, RevealsOneButtonEvery200msInDisplayOrderAndListensFromEachReveal) {
    host.advanceMs(30);  // set-up falls between two frames
    auto menu = placeMenu();
    ASSERT_TRUE(menu);
    const double t0 = menu->setUpAt;
    EXPECT_EQ(button("b1")->alpha(), 0) << "a fading button starts transparent";

    // Before its reveal a button takes taps but nobody listens to it.
    host.tap(centre(*button("b1")));
    EXPECT_TRUE(takeRequests().empty());

    // Each reveal happens on the first frame at or after its due time: 200, 400, 600 ms after set-up.
    const double due[] = {200, 400, 600};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "b" + std::to_string(i + 1);
        // One millisecond short of the due time: 199, 399 and 599 ms after set-up.
        at(t0, due[i] - 1);
        host.tap(centre(*button(name)));
        EXPECT_TRUE(takeRequests().empty()) << name << " before its reveal";
        // One frame at 24 per second lasts about 41.7 ms, so adding it guarantees that a frame has
        // fallen at or after the due time. For the first button that is about 241.7 ms, still
        // ahead of the 399 ms probe for the second, so the clock only moves forward.
        at(t0, due[i] + 1000.0 / 24);
        host.tap(centre(*button(name)));
        EXPECT_EQ(takeRequests(), Strings{"externalSWF/" + TestMenu::folders[i] + "/root.json"}) << name;
    }
    // Only a value above zero is asked for here, as the fade may still be under way; by 1500 ms it
    // has to be complete.
    EXPECT_GT(button("b1")->alpha(), 0);
    at(t0, 1500);
    EXPECT_EQ(button("b1")->alpha(), 1);
}

// 500 ms lies between the second reveal at 400 and the third at 600, so the same button is tried
// on both sides of its own reveal.
TEST_F(NavigationMenuTest, AClickOnTheThirdButtonAt500msDoesNothingAndAt700msNavigates) {
    auto menu = placeMenu();
    const double t0 = menu->setUpAt;
    at(t0, 500);
    host.tap(centre(*button("b3")));
    EXPECT_TRUE(takeRequests().empty());
    // An ignored tap must also leave the shown movie in place, not merely ask for no new one.
    EXPECT_EQ(container->removals, 0);
    at(t0, 700);
    host.tap(centre(*button("b3")));
    EXPECT_EQ(takeRequests(), Strings{"externalSWF/{Unit 3}/root.json"});
    // A lower bound, since the failed load is followed by a request for home.
    EXPECT_GE(container->removals, 1) << "the shown movie makes way";
}

TEST_F(NavigationMenuTest, TheRevealRunsOnRuntimeTimersThatAGlobalTweenStopLeavesAlone) {
    auto menu = placeMenu();
    const double t0 = menu->setUpAt;
    at(t0, 300);
    // At 300 ms the first button has been revealed and the other two have not. If the reveal hung
    // on tweens, this call would end it and the tap at 700 ms would ask for nothing.
    platform::Tween::killAll();
    at(t0, 700);
    host.tap(centre(*button("b3")));
    EXPECT_EQ(takeRequests(), Strings{"externalSWF/{Unit 3}/root.json"});
    // The first button's fade was stopped where it stood: that is the stop's business, not the menu's.
    EXPECT_LT(button("b1")->alpha(), 1);
}

TEST_F(NavigationMenuTest, TheRevealEndsWithItsLastButtonAndWithTheMenu) {
    const size_t before = host.scheduler().pendingTimers();
    auto menu = placeMenu();
    // One timer serves all three buttons, so the count rises by one and not by three.
    EXPECT_EQ(host.scheduler().pendingTimers(), before + 1);
    at(menu->setUpAt, 700);
    EXPECT_EQ(host.scheduler().pendingTimers(), before) << "no timer after the last reveal";

    // Destroyed mid-reveal (its movie left): nothing more is revealed, no timer is left.
    auto second = placeMenu();
    // After the first reveal at 200 ms and before the second at 400 ms, so two reveals are still
    // outstanding.
    at(second->setUpAt, 250);
    // Fetched before destroy because button() finds them through the menu; the shared pointers
    // also keep both alive for the checks that follow.
    auto b2 = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(button("b2"));
    auto b3 = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(button("b3"));
    second->destroy();
    EXPECT_EQ(host.scheduler().pendingTimers(), before);
    // Passes 400 and 600 ms, the times at which the two remaining buttons would have been
    // revealed.
    at(second->setUpAt, 1000);
    EXPECT_FALSE(b2->hasListenerRecord("btnClicked")) << "revealed after its menu went";
    EXPECT_FALSE(b3->hasListenerRecord("btnClicked")) << "revealed after its menu went";
    EXPECT_TRUE(host.uncaughtErrors().empty());
}

TEST_F(NavigationMenuTest, AMenuWithoutButtonsOrWithoutPathsRevealsNothingAndRunsNoTimer) {
    const size_t before = host.scheduler().pendingTimers();
    auto empty = std::dynamic_pointer_cast<orvo::vellix::interfaces::IControllerWithPH>(
        platform::ClassRegistry::instance().create("test.Menu"));
    // TestMenu starts its reveal even with no buttons, so this covers the start with an empty
    // list.
    empty->addChildren({});
    EXPECT_EQ(host.scheduler().pendingTimers(), before);

    // The base menu gives no paths and so starts no reveal.
    placeMenu("orvo.vellix.containers.menus.NavigationMenu");
    EXPECT_EQ(host.scheduler().pendingTimers(), before);
    // Longer than a full reveal, so the silence after the tap cannot be a matter of tapping too
    // soon.
    host.advanceMs(1000);
    host.tap(centre(*button("b2")));
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(host.uncaughtErrors().empty());
}

TEST_F(NavigationMenuTest, ChildrenAddedAfterTheSetUpAreNoButtonsOfTheMenu) {
    auto menu = placeMenu();
    auto late = std::dynamic_pointer_cast<NavigationButton>(
        platform::ClassRegistry::instance().create("orvo.vellix.containers.menus.buttons.NavigationButton"));
    // Has a path of its own, so that a listening menu would produce a request and the empty result
    // means that nobody listened.
    late->setPathToNavigate("{Late}");
    placed->addChild(late);
    at(menu->setUpAt, 2000);
    // Sent directly rather than by a tap, which leaves the button's position and artwork out of
    // the question.
    late->dispatchEvent(orvo::display::components::buttons::events::ButtonEvent("btnClicked"));
    EXPECT_TRUE(takeRequests().empty());
}

// A relative name replaces the file name of the shown movie's path and gets the default file name
// appended: "Lesson 2" seen from "externalSWF/{Unit 1}/root.json" gives "externalSWF/{Unit
// 1}/Lesson 2/root.json". A path that is not relative is kept as given.
TEST_F(NavigationMenuTest, RelativePathsNameAFolderBesideTheShownMovie) {
    struct Case {
        const char* shown;
        const char* name;
        bool relative;
        const char* path;
    } cases[] = {
        {"externalSWF/root.json", "{Unit 1}", true, "externalSWF/{Unit 1}/root.json"},
        {"externalSWF/{Unit 1}/root.json", "Lesson 2", true, "externalSWF/{Unit 1}/Lesson 2/root.json"},
        {"externalSWF/{Unit 1}/Lesson 2/root.json", "Activity 1", true,
         "externalSWF/{Unit 1}/Lesson 2/Activity 1/root.json"},
        {"externalSWF/{Unit 1}/root.json", "externalSWF/{Songs}/root.json", false,
         "externalSWF/{Songs}/root.json"},
    };
    auto& r = platform::ClassRegistry::instance();
    for (const char* kind : {"orvo.vellix.containers.menus.buttons.NavigationButton",
                             "orvo.vellix.containers.menus.buttons.NaviButtonWithContent"}) {
        auto button = std::dynamic_pointer_cast<orvo::vellix::interfaces::INavigationButton>(r.create(kind));
        ASSERT_TRUE(button) << kind;
        // The same button goes through all the cases, so each call has to replace the path set
        // before it.
        for (const Case& c : cases) {
            // Must precede setPathToNavigate, because the shown movie's path is what a relative
            // name is resolved against.
            settings->values["currentSWFPath"] = c.shown;
            button->setPathToNavigate(c.name, c.relative);
            EXPECT_EQ(button->pathToNavigate(), c.path) << kind << " in " << c.shown;
        }
    }
}

// The whole road on a page: a menu placeholder whose buttons come from nested placeholders of buttons
// with content. The menu is set up once the last of them has placed its button, on the stage.
class PlacedNavigationMenuTest : public orvo_test::PlacementFixture {
protected:
    void SetUp() override {
        platform::ClassRegistry::instance()
            .define<TestMenu>("test.Menu")
            .base("orvo.vellix.containers.menus.NavigationMenu");
        TestMenu::folders = {"Lesson 1", "Lesson 2", "Lesson 3"};
        // The shown movie sits in a unit's folder, so the bare lesson names in the list resolve
        // below that unit.
        settings->values["currentSWFPath"] = "externalSWF/{Unit 1}/root.json";
        settings->values["DEFAULT_SWF_NAME"] = "root.json";
        settings->values["EXTERNAL_SWF_FOLDER"] = "externalSWF";
        settings->values["os"] = "Linux";
        AppPropsManager::reset();
        AppPropsManager::setPropsObject(settings);
        NavigationManager::reset();
        NavigationManager::init(container);
        NavigationManager::getLoadManager()->platform::EventDispatcher::addEventListener(
            platform::Event::IO_ERROR, [this](platform::Event& e) {
                if (auto* text = dynamic_cast<platform::TextEvent*>(&e)) requests.push_back(text->text());
            });
        previousSink = platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    }
    void TearDown() override {
        NavigationManager::reset();
        AppPropsManager::reset();
        platform::Log::setSink(previousSink);
    }
    // Yields the JSON of one placeholder with a 150 by 100 rectangle as its art. Name and colour
    // are pasted in unescaped, so neither may contain a quote or a backslash.
    static std::string buttonPlaceholder(const std::string& name, int x, const char* colour) {
        return R"({"kind": "placeholder", "name": ")" + name + R"(", "x": )" + std::to_string(x) +
               R"(, "y": 100, "setup": {"type": "orvo.vellix.containers.menus.buttons.NaviButtonWithContent", "controller": true},
                  "children": [{"kind": "shape", "items": [{"rect": [0, 0, 150, 100], "fill": ")" +
               colour + R"("}]}]})";
    }

    std::shared_ptr<orvo_test::RunTimeSettings> settings = std::make_shared<orvo_test::RunTimeSettings>();
    std::shared_ptr<FakeContainer> container = std::make_shared<FakeContainer>();
    Strings requests;
    platform::Log::Sink previousSink;
};

TEST_F(PlacedNavigationMenuTest, ButtonsOfNestedPlaceholdersRevealInPlacementOrderAndOpenTheirLessons) {
    platform::InputRouter input(stage);
    // Read before the page is shown; the later comparison with setUpAt holds only if placing the
    // whole page takes no runtime.
    const double pageAt = runtime.msSinceStart();
    auto doc =
        showPage(R"({"frames": 2, "children": [{"kind": "clip", "name": "page", "frames": 2, "children": [
        {"kind": "placeholder", "name": "phMenu", "setup": {"type": "test.Menu", "controller": true}, "children": [
            {"kind": "shape", "name": "board", "items": [{"rect": [0, 0, 1024, 600], "fill": "#DDFAFB"}]},
            )" + buttonPlaceholder("ph1", 100, "#FE1200") +
                 "," + buttonPlaceholder("ph2", 300, "#40A50A") + "," +
                 buttonPlaceholder("ph3", 500, "#0091FB") + R"(]}]}]})");
    auto page = child(*doc, "page");
    ASSERT_TRUE(page);
    std::shared_ptr<TestMenu> menu;
    // Looked for by type, since the object now standing on the page was made by the placeholder.
    for (const auto& c : page->children())
        if (auto m = std::dynamic_pointer_cast<TestMenu>(c)) menu = m;
    ASSERT_TRUE(menu) << "the menu took its placeholder's place";
    EXPECT_EQ(menu->setUpAt, pageAt) << "set up as the page was entered";
    std::vector<std::shared_ptr<NaviButtonWithContent>> placedButtons;
    // Gathers the buttons in the order in which they stand in the menu, which the checks below
    // match index by index with the folder list.
    menu->collectChildrenToVector(placedButtons);
    ASSERT_EQ(placedButtons.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(placedButtons[i]->pathToNavigate(),
                  "externalSWF/{Unit 1}/" + TestMenu::folders[i] + "/root.json");

    auto tapButton = [&](size_t i) {
        // The middle of the 150 by 100 art, converted to stage coordinates for the input router.
        auto p = placedButtons[i]->localToGlobal({75, 50});
        input.pointerDown(p);
        input.pointerUp(p);
        runtime.scheduler().advanceBy(0);
        Strings first;
        // As in the other fixture, only the first failure stems from the tap; the rest is
        // discarded.
        if (!requests.empty()) first.push_back(requests.front());
        requests.clear();
        return first;
    };
    // advanceBy takes a distance, so the time already passed is subtracted to land exactly 500 ms
    // after the page was entered.
    runtime.scheduler().advanceBy(pageAt + 500 - runtime.msSinceStart());
    EXPECT_TRUE(tapButton(2).empty()) << "the third is revealed only at 600 ms";
    runtime.scheduler().advanceBy(pageAt + 700 - runtime.msSinceStart());
    EXPECT_EQ(tapButton(2), Strings{"externalSWF/{Unit 1}/Lesson 3/root.json"});
    // Tapped after the third button has already navigated, which shows that a first navigation
    // does not stop the menu from listening.
    EXPECT_EQ(tapButton(0), Strings{"externalSWF/{Unit 1}/Lesson 1/root.json"});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
