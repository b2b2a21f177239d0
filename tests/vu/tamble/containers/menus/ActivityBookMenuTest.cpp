/*
 * Places sixteen activity book buttons in a menu and checks that placement order alone decides
 * each one's label and path. The fixture sets the shown movie first, the menu forms its paths from
 * it, and an empty error list at the end shows that sixteen buttons fit the menu's names.
 */
#include "vu/tamble/containers/menus/activitybook/ActivityBookMenu.hpp"

#include "vu/tamble/containers/menus/MenuFixture.hpp"
#include "vu/tamble/library/Library.hpp"

namespace {

using vu::tamble::library::Library;

class ActivityBookMenuTest : public menus_test::MenuFixture {
protected:
    ActivityBookMenuTest() { showing("externalSWF/{Activity Book}/root.json"); }
};

TEST_F(ActivityBookMenuTest, ButtonsOpenAndShowUnitsThenReviews) {
    auto menu = placeEditorMenu(Library::ACTIVITY_BOOK_MENU,
                                std::vector<menus_test::EditorButton>(
                                    16, {"vu.tamble.containers.menus.activitybook.ActivityMenuButton"}));
    auto buttons = buttonsOf(*menu);
    ASSERT_EQ(buttons.size(), 16u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Index 12 gives "Unit 13", index 13 "Review 1" and index 15 "Review 3".
        const std::string name =
            i < 13 ? "Unit " + std::to_string(i + 1) : "Review " + std::to_string(i - 12);
        EXPECT_EQ(label(buttons[i]), name);
        EXPECT_EQ(buttons[i]->pathToNavigate(), "externalSWF/{Activity Book}/" + name + "/root.json");
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
