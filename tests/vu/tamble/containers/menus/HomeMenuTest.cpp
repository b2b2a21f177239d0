/*
 * Checks the two home menus: which folder each button opens, which frame and number it shows, and
 * how it appears. homeButtons supplies thirteen unit buttons and a chosen number of section
 * buttons, and the menu gives them names by placement order. Timing tests move the clock with
 * at(), which counts from the placing of the menu, so their steps must run forwards. Other tests
 * use more or fewer section buttons to reach the end of the name list and the second menu's review
 * looks.
 */
#include "vu/tamble/containers/menus/home/HomeMenu.hpp"

#include "vu/tamble/containers/menus/MenuFixture.hpp"
#include "vu/tamble/containers/menus/home/HomeUnitButton.hpp"
#include "vu/tamble/library/Library.hpp"

namespace {

using menus_test::EditorButton;
using vu::tamble::library::Library;

const char* const UNIT = "vu.tamble.containers.menus.home.HomeUnitButton";
const char* const SECTION = "vu.tamble.containers.menus.home.HomeNaviButton";

// The home page as the course has it: thirteen unit buttons, then the four section buttons.
std::vector<EditorButton> homeButtons(int sections = 4) {
    // Thirteen frames give each unit button a look of its own. Section buttons need eight, because
    // the activity book's home menu shows their frames 6 to 8.
    std::vector<EditorButton> out(13, EditorButton{UNIT, 13});
    for (int i = 0; i < sections; ++i) out.push_back({SECTION, 8});
    return out;
}

// No movie path is set here, so the fixture's externalSWF/root.json stays in force and the paths
// start right below externalSWF.
class HomeMenuTest : public menus_test::MenuFixture {};

TEST_F(HomeMenuTest, EachButtonOpensItsFolderAndShowsItsFrameAndNumber) {
    auto menu = placeEditorMenu(Library::HOME_MENU, homeButtons());
    auto buttons = buttonsOf(*menu);
    ASSERT_EQ(buttons.size(), 17u);
    const char* sections[] = {"{Storytime}", "{Review}", "{Extra Check}", "{The Alphabet}"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(buttons[i]);
        const bool unit = i < 13;
        const std::string folder = unit ? "{Unit " + std::to_string(i + 1) + "}" : sections[i - 13];
        EXPECT_EQ(buttons[i]->pathToNavigate(), "externalSWF/" + folder + "/root.json") << i;
        // Units count frames from 1 to 13; sections start again at 1, so index 13 shows frame 1
        // and index 16 frame 4.
        EXPECT_EQ(clip->currentFrame(), unit ? int(i) + 1 : int(i) - 12) << i;
        EXPECT_EQ(label(buttons[i]), unit ? std::to_string(i + 1) : "") << i;
    }
    EXPECT_TRUE(errors.empty()) << "seventeen buttons use seventeen of the eighteen names";
}

TEST_F(HomeMenuTest, UnitButtonsGrowInAndSectionButtonsFadeInOneEvery200ms) {
    auto menu = placeEditorMenu(Library::HOME_MENU, homeButtons());
    auto buttons = buttonsOf(*menu);
    auto first = asObject(buttons[0]);
    auto storytime = asObject(buttons[13]);
    EXPECT_EQ(first->scaleX(), 0) << "a unit button has no size before its reveal";
    EXPECT_EQ(storytime->alpha(), 0) << "a section button is transparent before its reveal";

    // Even the first button waits one step: it is revealed at 200 ms, not at 0.
    at(199);
    EXPECT_EQ(first->scaleX(), 0);
    at(200 + 1000.0 / 24);
    EXPECT_GT(first->scaleX(), 0);
    // Growth runs from 200 to 600 ms, so it is over by now.
    at(700);
    EXPECT_DOUBLE_EQ(first->scaleX(), 1) << "grown in 0.4 s";
    EXPECT_EQ(first->alpha(), 1) << "a unit button only grows; it never fades";
    EXPECT_EQ(tapAndTakeRequest(buttons[0]), "externalSWF/{Unit 1}/root.json");

    // The fourteenth button is revealed at 14 x 200 ms and fades in over 0.8 s.
    at(2799);
    EXPECT_EQ(storytime->alpha(), 0);
    // The tap moves the clock by 0 ms, so the time is still 2799, one millisecond before the
    // reveal.
    EXPECT_EQ(tapAndTakeRequest(buttons[13]), "") << "no effect before its reveal";
    // 3200 ms is halfway through the fade, which runs from 2800 to 3600.
    at(2800 + 400);
    EXPECT_GT(storytime->alpha(), 0);
    EXPECT_LT(storytime->alpha(), 1);
    at(2800 + 1000);
    EXPECT_DOUBLE_EQ(storytime->alpha(), 1);
    EXPECT_EQ(tapAndTakeRequest(buttons[13]), "externalSWF/{Storytime}/root.json");
    // The last fade starts at 3400 ms and ends at 4200; this looks at 4300.
    at(17 * 200 + 900);
    EXPECT_DOUBLE_EQ(asObject(buttons[16])->alpha(), 1) << "the last of seventeen, at 3.4 s";
    EXPECT_TRUE(host.uncaughtErrors().empty());
}

TEST_F(HomeMenuTest, MoreButtonsThanNamesLeavesTheExtraOnesWithoutAPathAndSaysSo) {
    // Eighteen names serve eighteen buttons; a nineteenth opens nothing.
    auto menu = placeEditorMenu(Library::HOME_MENU, homeButtons(6));
    auto buttons = buttonsOf(*menu);
    ASSERT_EQ(buttons.size(), 19u);
    EXPECT_EQ(buttons[17]->pathToNavigate(), "externalSWF/{Activity Book}/root.json");
    EXPECT_EQ(buttons[18]->pathToNavigate(), "");
    EXPECT_EQ(errors.size(), 1u);
    // Every reveal is over by this time, so the empty request comes from the missing path and not
    // from a button that is still waiting.
    at(19 * 200 + 900);
    EXPECT_EQ(tapAndTakeRequest(buttons[18]), "");
    EXPECT_TRUE(host.uncaughtErrors().empty());
}

TEST_F(HomeMenuTest, TheActivityBookHomeMenuShowsReviewLooksFromFrameSix) {
    auto menu = placeEditorMenu(Library::HOME_MENU_ACTIVITY, homeButtons(3));
    auto buttons = buttonsOf(*menu);
    ASSERT_EQ(buttons.size(), 16u);
    for (int i = 0; i < 3; ++i) {
        auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(buttons[13 + i]);
        EXPECT_EQ(clip->currentFrame(), 6 + i);
        EXPECT_EQ(buttons[13 + i]->pathToNavigate(),
                  "externalSWF/{Review " + std::to_string(i + 1) + "}/root.json");
    }
    EXPECT_EQ(label(buttons[12]), "13");
}

TEST_F(HomeMenuTest, IndexIsAPropertyTheDataCanSet) {
    auto button = std::dynamic_pointer_cast<vu::tamble::containers::menus::home::HomeUnitButton>(
        platform::ClassRegistry::instance().create(UNIT));
    ASSERT_TRUE(button);
    EXPECT_TRUE(platform::ClassRegistry::instance().setProperty(*button, "index", platform::Value(7)));
}

}  // namespace
