/*
 * Checks the games menu, whose nineteen buttons are thirteen units followed by two games for each
 * of three reviews. Paths use the whole name, while labels go through labelFor, which shortens
 * review names. One test reads both from a placed menu, and the other calls the label rule
 * directly.
 */
#include "vu/tamble/containers/menus/games/GamesMenu.hpp"

#include "vu/tamble/containers/menus/MenuFixture.hpp"
#include "vu/tamble/containers/menus/games/GamesMenuButton.hpp"
#include "vu/tamble/library/Library.hpp"

namespace {

using vu::tamble::containers::menus::games::GamesMenu;
using vu::tamble::containers::menus::games::GamesMenuButton;
using vu::tamble::library::Library;

class GamesMenuTest : public menus_test::MenuFixture {
protected:
    GamesMenuTest() { showing("externalSWF/{Games}/root.json"); }
};

TEST_F(GamesMenuTest, UnitGamesReadTheirFolderAndReviewGamesWhatFollowsTheDash) {
    auto menu = placeEditorMenu(
        Library::GAMES_MENU,
        std::vector<menus_test::EditorButton>(19, {"vu.tamble.containers.menus.games.GamesMenuButton"}));
    auto buttons = buttonsOf(*menu);
    ASSERT_EQ(buttons.size(), 19u);
    for (int i = 0; i < 13; ++i) {
        const std::string unit = "Unit " + std::to_string(i + 1);
        EXPECT_EQ(label(buttons[i]), unit);
        EXPECT_EQ(buttons[i]->pathToNavigate(), "externalSWF/{Games}/" + unit + "/root.json");
    }
    // Odd indexes are first games: 13 and 14 belong to Review 1, 15 and 16 to Review 2, 17 and 18
    // to Review 3. The label keeps the space after the dash.
    for (int i = 13; i < 19; ++i) EXPECT_EQ(label(buttons[i]), i % 2 ? " Game 1" : " Game 2") << i;
    EXPECT_EQ(buttons[14]->pathToNavigate(), "externalSWF/{Games}/Review 1 - Game 2/root.json");
    EXPECT_EQ(label(buttons[14]), " Game 2");
    // The clock has not moved since the menu was placed, so the last button still has no size; its
    // turn comes at 19 x 200 = 3800 ms.
    EXPECT_EQ(asObject(buttons[18])->scaleX(), 0);
    at(19 * 200 + 600);
    EXPECT_DOUBLE_EQ(asObject(buttons[18])->scaleX(), 1);
    EXPECT_EQ(tapAndTakeRequest(buttons[17]), "externalSWF/{Games}/Review 3 - Game 1/root.json");
}

// Only the first dash cuts, so a second one stays in the label.
TEST_F(GamesMenuTest, LabelsFromNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Unit 10", "Unit 10"},
        {"Review 2 - Game 1", " Game 1"},
        {"Review 1 - Game 2 - extra", " Game 2 - extra"},
        {"Review 3", "Review 3"},  // no dash: the whole name
        {"Game - 1", "Game - 1"},  // not a review: kept
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(GamesMenuButton::labelFor(name), text) << name;
    EXPECT_EQ(GamesMenu::names().size(), 19u);
}

}  // namespace
