/*
 * Checks the lesson menu: the activity paths, the reveal of its buttons, the outline around it,
 * and a button that was never placed. The menus come from placeNestedMenu with plain button
 * placeholders, so the buttons take the library's picture. The constructor names the lesson now
 * shown before a menu is placed, because the activity paths are built from that path.
 */
#include "vu/tamble/containers/menus/lesson/LessonMenu.hpp"

#include "orvo/utils/VisualUtil.hpp"
#include "platform/display/Shape.hpp"
#include "vu/tamble/containers/menus/MenuFixture.hpp"
#include "vu/tamble/containers/menus/lesson/LessonNaviButton.hpp"
#include "vu/tamble/library/Library.hpp"

namespace {

using vu::tamble::library::Library;

class LessonMenuTest : public menus_test::MenuFixture {
protected:
    LessonMenuTest() { showing("externalSWF/{Unit 2}/Lesson 3/root.json"); }
};

TEST_F(LessonMenuTest, ButtonsOpenTheLessonsActivitiesInPlacementOrder) {
    auto menu = placeNestedMenu(Library::LESSON_MENU, Library::LESSON_NAVI_BUTTON, false, 3);
    auto buttons = buttonsOf(*menu);
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->pathToNavigate(),
                  "externalSWF/{Unit 2}/Lesson 3/Activity " + std::to_string(i + 1) + "/root.json");
    at(3 * 200 + 600);
    EXPECT_EQ(tapAndTakeRequest(buttons[1]), "externalSWF/{Unit 2}/Lesson 3/Activity 2/root.json");
    EXPECT_TRUE(host.uncaughtErrors().empty());
}

// The button must grow back to the scale it was placed at, not to 1. It is second in order, so its
// reveal comes at 2 x 200 = 400 ms.
TEST_F(LessonMenuTest, AButtonPlacedAtScaleEightTenthsShrinksOnTheStageAndGrowsBackWhenRevealed) {
    auto menu = placeNestedMenu(Library::LESSON_MENU, Library::LESSON_NAVI_BUTTON, false, 2, 0.8);
    auto buttons = buttonsOf(*menu);
    ASSERT_EQ(buttons.size(), 2u);
    auto second = asObject(buttons[1]);
    EXPECT_EQ(second->scaleX(), 0) << "nothing shows before the reveal";
    EXPECT_EQ(second->scaleY(), 0);
    ASSERT_EQ(second->filters().size(), 1u);
    // Compares with the common filter value, so a button with a shadow of its own settings would
    // not pass.
    EXPECT_EQ(second->filters()[0], orvo::utils::VisualUtil::DSF) << "the shared drop shadow";
    at(399);
    EXPECT_EQ(second->scaleX(), 0);
    at(400 + 1000.0 / 24);
    EXPECT_GT(second->scaleX(), 0);
    at(400 + 500);
    EXPECT_NEAR(second->scaleX(), 0.8, 1e-9);
    EXPECT_NEAR(second->scaleY(), 0.8, 1e-9);
}

// The first child is the 900 by 490 background from placeNestedMenu, and the last child is the one
// drawn on top. The tolerances leave room for the width of the outline's line.
TEST_F(LessonMenuTest, TheMenuIsOutlinedOnTopAsLargeAsItsFirstChild) {
    auto menu = placeNestedMenu(Library::LESSON_MENU, Library::LESSON_NAVI_BUTTON, false, 2);
    auto top = std::dynamic_pointer_cast<platform::Shape>(menu->getChildAt(menu->numChildren() - 1));
    ASSERT_TRUE(top);
    const auto bounds = top->getBounds(menu.get());
    EXPECT_NEAR(bounds.x, 0, 1);
    EXPECT_NEAR(bounds.y, 0, 1);
    EXPECT_NEAR(bounds.width, 900, 1.5);
    EXPECT_NEAR(bounds.height, 490, 1.5);
    EXPECT_EQ(buttonsOf(*menu).size(), 2u) << "the outline is no button";
}

// The registry creates the button directly, so it has no stage or menu. Both animation calls must
// then leave the scale at 0.5.
TEST_F(LessonMenuTest, ALessonButtonOffTheStageHasNoBehaviourYet) {
    auto button = std::dynamic_pointer_cast<vu::tamble::containers::menus::lesson::LessonNaviButton>(
        platform::ClassRegistry::instance().create(Library::LESSON_NAVI_BUTTON));
    ASSERT_TRUE(button);
    button->setScaleX(0.5);
    button->animationInit();  // nothing to run: no error, no change
    button->animationTerminate();
    EXPECT_EQ(button->scaleX(), 0.5);
}

}  // namespace
