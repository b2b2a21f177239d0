/*
 * Runs a real button bar in the headless host and checks what it shows, reports and plays. The
 * fixture binds generated artwork, makes the bar through the class registry and puts it on the
 * stage; the tests then hand it fake movies through setupWithSWF, tap stage points and move the
 * virtual clock. Results are read back from button scale and visibility, from the ids gathered in
 * reports, from the mixer and from the static managers. Animations run on the same clock, so a
 * test must advance past them before it reads a resting position.
 */
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/vellix/consts/ButtonBarButtons.hpp"
#include "orvo/vellix/events/ButtonBarEvent.hpp"
#include "orvo/vellix/interfaces/IMasterContainer.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Filter.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/display/ShellFixture.hpp"
#include "vu/tamble/display/buttonbar/buttons/ButtonBarNaviButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/TambleButtonBarButton.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/library/Library.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace {

using orvo::enum_::states::ButtonState;
using orvo::vellix::consts::ButtonBarButtons;
using orvo::vellix::events::ButtonBarEvent;
using orvo::vellix::utils::AudioManager;
using orvo::vellix::utils::NavigationManager;
using vu::tamble::display::buttonbar::TambleButtonBar;
using vu::tamble::display::buttonbar::buttons::TambleButtonBarButton;
using Ids = std::vector<int>;

// Eight bar buttons 100 apart, the sub-menu button at the right, the four shortcuts below the strip.
const std::string BAR_SYMBOLS =
    tamble_test::PLAYER_SYMBOLS + "," +
    TAMBLE_TEST_BUTTON("BarButton", "vu.tamble.display.buttonbar.buttons.TambleButtonBarButton") + "," +
    TAMBLE_TEST_BUTTON("SubMenu", "vu.tamble.display.buttonbar.buttons.SubMenuButton") + "," +
    TAMBLE_TEST_BUTTON("Shortcut", "vu.tamble.display.buttonbar.buttons.ButtonBarNaviButton") + R"(,
    "Bar": {"class": "vu.tamble.display.buttonbar.TambleButtonBar", "children": [
      {"kind": "shape", "items": [{"rect": [0, 0, 1024, 203], "fill": "#FFF6D5"}]},
      {"kind": "instance", "symbol": "BarButton", "x": 60, "y": 60},
      {"kind": "instance", "symbol": "BarButton", "x": 160, "y": 60},
      {"kind": "instance", "symbol": "BarButton", "x": 260, "y": 60},
      {"kind": "instance", "symbol": "BarButton", "x": 360, "y": 60},
      {"kind": "instance", "symbol": "BarButton", "x": 460, "y": 60},
      {"kind": "instance", "symbol": "SubMenu", "x": 958, "y": 60},
      {"kind": "instance", "symbol": "BarButton", "x": 560, "y": 60},
      {"kind": "instance", "symbol": "BarButton", "x": 660, "y": 60},
      {"kind": "instance", "symbol": "BarButton", "x": 760, "y": 60},
      {"kind": "instance", "symbol": "Shortcut", "x": 143, "y": 163},
      {"kind": "instance", "symbol": "Shortcut", "x": 389, "y": 163},
      {"kind": "instance", "symbol": "Shortcut", "x": 635, "y": 163},
      {"kind": "instance", "symbol": "Shortcut", "x": 881, "y": 163}]})";

// A movie reduced to the answers the bar asks for. It always claims to be the first page with
// nothing before it, so the bar's choice varies only with the page audio in props and with next.
class FakeSWF : public orvo::vellix::interfaces::IExternalSWF {
public:
    void activate() override {}
    void deactivate() override {}
    void destroy() override {}
    std::string path() const override { return tamble_test::LESSON; }
    std::string pathToParent() const override { return "externalSWF/{Unit 1}/root.json"; }
    std::string pathToPrevious() const override { return ""; }
    std::string pathToNext() const override { return next; }
    int numPages() const override { return pages; }
    int currentPage() const override { return 1; }
    bool isFirst() const override { return true; }
    bool isLast() const override { return next.empty(); }
    // A name that was not put into props yields a default Value rather than an error, which is how
    // a movie without page audio looks to the bar.
    platform::Value getProp(const std::string& name) const override {
        auto it = props.find(name);
        return it == props.end() ? platform::Value() : it->second;
    }
    void gotoPage(int) override {}

    std::map<std::string, platform::Value> props;
    // Empty means that this is the last movie: isLast() is derived from it, so the two answers
    // cannot disagree.
    std::string next;
    int pages = 1;
};

// Page audio is a list property named "audio", here with one file. With audio and a next path the
// bar chooses 0, 1, 3, 4 and 8; without either it chooses 0, 1 and 4, so 3 depends on next and 8
// on the audio.
std::shared_ptr<FakeSWF> movie(bool withAudio, std::string next = "") {
    auto swf = std::make_shared<FakeSWF>();
    if (withAudio) swf->props["audio"] = platform::Value::List{platform::Value("page.mp3")};
    swf->next = std::move(next);
    return swf;
}

// Ignores the movies handed to it and counts removals, which is enough to see that a navigation
// began.
class Container : public orvo::vellix::interfaces::IMasterContainer {
public:
    void setSWF(const std::shared_ptr<orvo::vellix::interfaces::IExternalSWF>&) override {}
    void removeSWF() override { ++removals; }
    int removals = 0;
};

class TambleButtonBarTest : public tamble_test::ShellFixture {
protected:
    // The artwork has to be bound first, because the registry makes the bar from the symbol bound
    // to its class.
    void SetUp() override {
        bindArtwork(BAR_SYMBOLS);
        makeBar();
    }
    // The navigation manager is static and the shared fixture does not reset it, so a container
    // set by one test would otherwise reach the next.
    void TearDown() override { NavigationManager::reset(); }
    // Kept apart from SetUp so that a test can change the settings and make a second bar under
    // them. The new bar replaces the old one in the field, but the caller must take the old one
    // off the stage.
    void makeBar() {
        bar = make<TambleButtonBar>(vu::tamble::library::Library::BUTTONBAR);
        ASSERT_TRUE(bar);
        // The movie below the bar, then the bar, as the master container stacks them.
        host.stage().addChild(std::make_shared<platform::Container>());
        host.stage().addChild(bar);
        // The qualified name calls the dispatcher's own registration directly, bypassing an
        // override if the bar has one.
        bar->platform::EventDispatcher::addEventListener(
            ButtonBarEvent::BUTTON_INTERACTION, [this](platform::Event& e) {
                // The cast is unchecked: it relies on events of this type being ButtonBarEvents
                // whose data record carries the button's id.
                reports.push_back(static_cast<ButtonBarEvent&>(e).data.asRecord().get("button").asInt());
            });
    }
    // Casts from the bar's button type to the display object, which has the position, scale and
    // filters. An unknown id would give null, and the callers dereference the result unchecked, so
    // pass only ids from getButtonsOrder().
    std::shared_ptr<platform::DisplayObject> button(int id) {
        return std::dynamic_pointer_cast<platform::DisplayObject>(bar->buttonWithID(id));
    }
    // The identifiers whose buttons can be seen once the animations are over.
    Ids shown() {
        // Moves the clock by half a second, so calling this also settles the bar; several tests
        // call it for that alone and drop the result. The wait outlasts the quarter second in
        // which a new movie's buttons ignore taps.
        advance(500);
        Ids ids;
        // Both conditions are needed because there are two ways to hide. A button the movie does
        // not need is scaled to 0 but stays visible, while the open sub-menu makes buttons
        // invisible.
        for (int id : bar->getButtonsOrder())
            if (button(id)->scaleX() > 0.5 && button(id)->visible()) ids.push_back(id);
        return ids;
    }
    void tapButton(int id) {
        host.tap(*button(id));
        // Gives the host a turn without moving the clock, so the effects of the tap are in before
        // the test looks.
        advance(0);
    }
    void toggleSubMenu() {
        host.tap(*bar->getSubMenuButton());
        advance(0);
    }

    std::shared_ptr<TambleButtonBar> bar;
    // Button ids in the order in which the bar reported them; a test that cares only about later
    // taps clears it first.
    Ids reports;
};

// Before a movie is set the buttons exist but are scaled to 0. The ids skip 7, and they follow the
// artwork's child order with the sub-menu button left out: the fifth bar button is at x 460 and
// the sixth at 560, although the sub-menu button is listed between them.
TEST_F(TambleButtonBarTest, MadeAtItsPlaceWithEightHiddenShadowedButtonsAndItsOwnPlayer) {
    EXPECT_EQ(bar->y(), 645);
    EXPECT_EQ(bar->getButtonsOrder(), (Ids{0, 1, 2, 3, 4, 5, 6, 8}));
    ASSERT_EQ(bar->getButtons().size(), 8u);
    EXPECT_EQ(button(ButtonBarButtons::REFRESH)->x(), 460);
    EXPECT_EQ(button(ButtonBarButtons::INT_PREV)->x(), 560)
        << "the sub-menu button between them is no bar button";
    for (int id : bar->getButtonsOrder()) {
        EXPECT_EQ(button(id)->scaleX(), 0) << id;
        EXPECT_FALSE(bar->buttonWithID(id)->isToggle());
        ASSERT_EQ(button(id)->filters().size(), 1u);
        auto shadow = std::dynamic_pointer_cast<const platform::DropShadowFilter>(button(id)->filters()[0]);
        ASSERT_TRUE(shadow);
        EXPECT_EQ(shadow->distance, 8);
        EXPECT_EQ(shadow->angle, 20);
        EXPECT_EQ(shadow->color, 0x1A6AA0u);
        EXPECT_EQ(shadow->alpha, 1);
        EXPECT_EQ(shadow->blurX, 14);
        EXPECT_EQ(shadow->blurY, 14);
    }
    EXPECT_EQ(bar->getNaviButtons().size(), 4u);
    ASSERT_TRUE(bar->getAudioPlayer());
    // The manager holds the player weakly, hence the lock. The cast brings both sides to the
    // interface pointer, since the address of a base part can differ from that of the whole
    // object.
    EXPECT_EQ(AudioManager::audioPlayer.lock().get(),
              static_cast<orvo::vellix::interfaces::IAudioPlayer*>(bar->getAudioPlayer().get()));
    EXPECT_EQ(bar->getAudioPlayer()->parent(), nullptr) << "a child only while a movie has page audio";
    EXPECT_FALSE(bar->isSubMenuVisible());
}

// SetUp has already made one bar, so its player is in the manager's slot when the library makes
// another. The comparison therefore shows a replacement, not just a first assignment.
TEST_F(TambleButtonBarTest, TheComponentLibraryHandsItOutUnderItsIdentifier) {
    using vu::tamble::library::Library;
    auto library = orvo::display::core::CoreMC::make<Library>();
    auto component = library->objectRequest(Library::BUTTONBAR, false);
    auto made = std::dynamic_pointer_cast<orvo::vellix::interfaces::IButtonBar>(component);
    ASSERT_TRUE(made);
    EXPECT_EQ(std::dynamic_pointer_cast<TambleButtonBar>(component)->getButtons().size(), 8u);
    EXPECT_EQ(AudioManager::audioPlayer.lock().get(),
              static_cast<orvo::vellix::interfaces::IAudioPlayer*>(
                  std::dynamic_pointer_cast<TambleButtonBar>(component)->getAudioPlayer().get()))
        << "the newest bar's player takes the slot";
}

TEST_F(TambleButtonBarTest, ThePlayerButtonAndThePlayerComeWithPageAudioOnly) {
    EXPECT_EQ(bar->setupWithSWF(movie(true, "n")), (Ids{0, 1, 3, 4, 8}));
    EXPECT_EQ(shown(), (Ids{0, 1, 3, 4, 8}));
    auto player = bar->getAudioPlayer();
    EXPECT_EQ(bar->getChildAt(bar->numChildren() - 1), player) << "the player is the bar's top child";

    // Open the player and play; a movie without page audio closes it and stops its sound.
    tapButton(ButtonBarButtons::AUDIOPLAYER);
    // The source is set by hand here: the test wants a sound running when the next movie arrives,
    // so that its stop can be seen in the mixer.
    player->setSource("page.mp3");
    advance(500);
    player->playAudio();
    advance(100);
    EXPECT_EQ(mixer().playingCount(), 1u);
    EXPECT_EQ(bar->setupWithSWF(movie(false)), (Ids{0, 1, 4}));
    EXPECT_FALSE(player->isActivated());
    EXPECT_EQ(mixer().playingCount(), 0u);
    EXPECT_EQ(player->parent(), nullptr);
    EXPECT_EQ(shown(), (Ids{0, 1, 4}));
    bar->setupWithSWF(movie(false));  // taken off once only
    EXPECT_TRUE(host.uncaughtErrors().empty());
}

// Both the opening and the closing tap are reported, which gives 8, 8 and then 0 for the home
// button.
TEST_F(TambleButtonBarTest, ThePlayerButtonOpensAndClosesThePlayerAndIsReportedEachTime) {
    bar->setupWithSWF(movie(true));
    shown();
    auto player = bar->getAudioPlayer();
    tapButton(ButtonBarButtons::AUDIOPLAYER);
    EXPECT_TRUE(player->isActivated());
    advance(450);
    EXPECT_EQ(player->y(), -65);
    EXPECT_TRUE(player->visible());
    tapButton(ButtonBarButtons::AUDIOPLAYER);
    EXPECT_FALSE(player->isActivated());
    advance(450);
    EXPECT_FALSE(player->visible());
    tapButton(ButtonBarButtons::HOME);
    EXPECT_EQ(reports, (Ids{8, 8, 0}));
}

// A child's second tap of a double tap lands on the movie just come: its buttons wait a quarter second.
TEST_F(TambleButtonBarTest, AMoviesButtonsTakeNoTapInItsFirstQuarterSecond) {
    bar->setupWithSWF(movie(true, "n"));
    shown();
    // The points are fixed once, before the loop, so the taps land where the buttons stood for the
    // previous movie, as a child's second tap would.
    const platform::Point next = platform::HeadlessHost::centreOnStage(*button(ButtonBarButtons::NEXT)),
                          player =
                              platform::HeadlessHost::centreOnStage(*button(ButtonBarButtons::AUDIOPLAYER));
    // Each round sets a movie again, which must restart the wait. At the last check 0 + 100 + 240
    // = 340 ms have passed since the first movie of the loop but only 240 since the latest, and
    // the taps are still ignored.
    for (double ms : {0.0, 100.0, 240.0}) {
        bar->setupWithSWF(movie(true, "n"));
        advance(ms);
        host.tap(next);
        host.tap(player);
        advance(0);
        EXPECT_TRUE(reports.empty()) << ms << " ms after the movie";
        EXPECT_FALSE(bar->getAudioPlayer()->isActivated()) << ms << " ms after the movie";
    }
    // 240 + 10 makes exactly 250 ms since the last movie, the first moment at which a tap counts.
    advance(10);
    tapButton(ButtonBarButtons::NEXT);
    EXPECT_EQ(reports, Ids{ButtonBarButtons::NEXT});
}

TEST_F(TambleButtonBarTest, TheSubMenuRaisesTheBarHidingItsButtonsAndAnOpenPlayer) {
    bar->setupWithSWF(movie(true));
    shown();
    tapButton(ButtonBarButtons::AUDIOPLAYER);
    advance(450);
    // Drops the report of the player button, so that the final check speaks of the sub-menu button
    // alone.
    reports.clear();
    host.stage().addChild(std::make_shared<platform::Container>());  // something put above the bar

    toggleSubMenu();
    EXPECT_TRUE(bar->isSubMenuVisible());
    EXPECT_EQ(host.stage().getChildAt(host.stage().numChildren() - 1), bar) << "the bar comes on top";
    // The bar rises 80 px, from 645 to 565. After 200 ms it must have passed 600, more than 45 px
    // of the way, yet not have arrived; the next 250 ms take it past the end of the move.
    advance(200);
    EXPECT_LT(bar->y(), 600);
    EXPECT_GT(bar->y(), 565);
    advance(250);
    EXPECT_EQ(bar->y(), 565);
    EXPECT_TRUE(shown().empty());
    for (int id : bar->getButtonsOrder()) EXPECT_FALSE(button(id)->visible()) << id;
    EXPECT_FALSE(bar->getAudioPlayer()->visible());

    toggleSubMenu();
    advance(450);
    EXPECT_EQ(bar->y(), 645);
    EXPECT_EQ(shown(), (Ids{0, 1, 4, 8})) << "the bar's choice shows again";
    EXPECT_TRUE(bar->getAudioPlayer()->visible());
    for (int id : {2, 3, 5, 6}) EXPECT_TRUE(button(id)->visible()) << "still scaled away: " << id;
    EXPECT_TRUE(reports.empty()) << "the sub-menu button is no bar button";
}

// Closing the sub-menu restores the player's earlier state instead of simply showing it, so a
// player that was never opened must stay invisible.
TEST_F(TambleButtonBarTest, AClosedPlayerStaysHiddenWhenTheSubMenuCloses) {
    bar->setupWithSWF(movie(true));
    shown();
    toggleSubMenu();
    advance(450);
    toggleSubMenu();
    advance(450);
    EXPECT_FALSE(bar->getAudioPlayer()->visible());
}

TEST_F(TambleButtonBarTest, ASecondToggleDuringTheMoveTurnsBackFromWhereTheBarIs) {
    toggleSubMenu();
    advance(120);
    // A larger y is lower on the stage. Turning back from here must give a y above turnedAt one
    // frame later; a move that first jumped to the raised position at 565 would fail that check.
    const double turnedAt = bar->y();
    ASSERT_LT(turnedAt, 645);
    toggleSubMenu();
    advance(42);
    EXPECT_GT(bar->y(), turnedAt) << "going down again at once";
    advance(450);
    EXPECT_EQ(bar->y(), 645);
    EXPECT_FALSE(bar->isSubMenuVisible());
}

TEST_F(TambleButtonBarTest, EachShortcutOpensItsSectionFromTheContentRootAndLowersTheBar) {
    std::vector<std::string> trace;
    // The sink writes into the local trace by reference, so the previous sink has to be put back
    // before this test returns.
    auto previous =
        platform::Log::setSink([&](platform::LogLevel, std::string_view text) { trace.emplace_back(text); });
    auto container = std::make_shared<Container>();
    NavigationManager::init(container);
    const char* const sections[] = {"{Games}", "{Songs}", "{Letter Sounds}", "{Picture Dictionary}"};
    for (size_t i = 0; i < 4; ++i) {
        // A fresh manager and an empty trace for each shortcut make sure that a path found below
        // was asked for by this tap and not by an earlier round.
        NavigationManager::reset();
        NavigationManager::init(container);
        trace.clear();
        toggleSubMenu();
        advance(450);
        host.tap(*bar->getNaviButtons()[i]);
        advance(0);
        EXPECT_FALSE(bar->isSubMenuVisible());
        advance(450);
        EXPECT_EQ(bar->y(), 645) << sections[i];
        // The generated installation folder holds only sounds, so no section can really load. The
        // request is recognised by its path in the log, for example externalSWF/{Games}/root.json
        // for the first shortcut.
        const std::string path = std::string("externalSWF/") + sections[i] + "/root.json";
        bool asked = false;
        for (const auto& line : trace) asked = asked || line.find(path) != std::string::npos;
        EXPECT_TRUE(asked) << "no load of " << path;
    }
    // At least one removal for each of the four shortcuts; more are accepted.
    EXPECT_GE(container->removals, 4);
    platform::Log::setSink(previous);
}

// A new movie changes the bar's choice while the sub-menu is open, but the buttons must stay
// invisible and the bar raised.
TEST_F(TambleButtonBarTest, NavigatingOtherwiseLeavesTheSubMenuAsItWas) {
    toggleSubMenu();
    advance(450);
    bar->setupWithSWF(movie(false, "n"));
    EXPECT_TRUE(bar->isSubMenuVisible());
    EXPECT_EQ(bar->y(), 565);
    EXPECT_TRUE(shown().empty());
}

TEST_F(TambleButtonBarTest, WithTheSubMenuTurnedOffItsButtonStandsOnItsFirstLookAndIgnoresPresses) {
    // The bar from SetUp was made under the ordinary settings. It is taken off the stage so that
    // the press below can only meet the bar made under the new ones.
    host.stage().removeChild(bar);
    orvo::vellix::utils::AppPropsManager::reset();
    auto ownSettings = std::make_shared<vu::tamble::props::TambleProps1b>(true);
    orvo::vellix::utils::AppPropsManager::setPropsObject(ownSettings);
    makeBar();
    auto subMenu = bar->getSubMenuButton();
    EXPECT_EQ(subMenu->currentFrame(), 1);
    EXPECT_FALSE(subMenu->isActivated());
    EXPECT_TRUE(subMenu->visible());
    // Press and release are separate so that the look can be checked while the button is held,
    // when a working button would show its pressed frame.
    host.press(platform::HeadlessHost::centreOnStage(*subMenu));
    EXPECT_EQ(subMenu->currentFrame(), 1);
    host.release(platform::HeadlessHost::centreOnStage(*subMenu));
    advance(450);
    EXPECT_FALSE(bar->isSubMenuVisible());
    EXPECT_EQ(bar->y(), 645);
}

}  // namespace
