/*
 * Checks the menus that open numbered subfolders, and the look of their buttons. A table runs the
 * unit, review and storytime menus through the same steps: show a movie, place the menu, compare
 * the paths, wait and tap. The second test follows one button's outline and fade, then reads
 * pixels from a captured picture. All buttons are controllers here, so each brings its own 200 by
 * 150 picture.
 */
#include "vu/tamble/containers/menus/unit/UnitMenu.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "vu/tamble/containers/menus/MenuFixture.hpp"
#include "vu/tamble/containers/menus/unit/UnitNaviButton.hpp"
#include "vu/tamble/library/Library.hpp"

namespace {

using vu::tamble::library::Library;

class UnitMenuTest : public menus_test::MenuFixture {};

TEST_F(UnitMenuTest, MenusOfNumberedFoldersOpenTheirNumberedChildren) {
    struct Case {
        const char* type;
        const char* shown;
        int buttons;
        const char* folder;  // followed by 1, 2, 3
    } cases[] = {
        {Library::UNIT_MENU, "externalSWF/{Unit 4}/root.json", 3, "externalSWF/{Unit 4}/Lesson "},
        {Library::UNIT_MENU, "externalSWF/{Extra Check}/root.json", 2, "externalSWF/{Extra Check}/Lesson "},
        {Library::REVIEW_MENU, "externalSWF/{Review}/root.json", 3, "externalSWF/{Review}/Review "},
        {Library::STORYTIME_MENU, "externalSWF/{Storytime}/root.json", 3,
         "externalSWF/{Storytime}/Storytime "},
    };
    for (const Case& c : cases) {
        // The path must be set before the menu is placed, since the menu builds its buttons' paths
        // from it.
        showing(c.shown);
        // Earlier pages stay on the stage, and the new one is added above them. The clock also
        // runs on, but placing the page resets the start that at() counts from.
        auto menu = placeNestedMenu(c.type, Library::UNIT_NAVI_BUTTON, true, c.buttons);
        auto buttons = buttonsOf(*menu);
        ASSERT_EQ(buttons.size(), size_t(c.buttons)) << c.type;
        for (int i = 0; i < c.buttons; ++i)
            EXPECT_EQ(buttons[i]->pathToNavigate(), c.folder + std::to_string(i + 1) + "/root.json")
                << c.type;
        // Three buttons give 3 x 200 + 900 = 1500 ms: the last is revealed at 600 and has had 900
        // ms to fade in.
        at(c.buttons * 200 + 900);
        EXPECT_EQ(tapAndTakeRequest(buttons.back()), c.folder + std::to_string(c.buttons) + "/root.json")
            << c.type;
    }
    EXPECT_TRUE(host.uncaughtErrors().empty());
}

TEST_F(UnitMenuTest, AUnitButtonIsOutlinedInTheCourseColourAndFadesIn) {
    showing("externalSWF/{Unit 1}/root.json");
    auto menu = placeNestedMenu(Library::UNIT_MENU, Library::UNIT_NAVI_BUTTON, true, 3);
    auto buttons = buttonsOf(*menu);
    auto button = std::dynamic_pointer_cast<platform::Container>(buttons[0]);
    ASSERT_TRUE(button);
    // The outline lies on top of the content, from the button's origin, as large as its first child.
    ASSERT_EQ(button->numChildren(), 2);
    auto outline = std::dynamic_pointer_cast<platform::Shape>(button->getChildAt(1));
    ASSERT_TRUE(outline);
    const auto bounds = outline->getBounds(button.get());
    EXPECT_NEAR(bounds.x, 0, 1);
    EXPECT_NEAR(bounds.y, 0, 1);
    EXPECT_NEAR(bounds.width, 200, 1.5);
    EXPECT_NEAR(bounds.height, 150, 1.5);

    EXPECT_EQ(button->alpha(), 0);
    // 600 ms is 400 after the first reveal, while the fade is still running; by 1200 ms it is
    // complete.
    at(200 + 400);
    EXPECT_GT(button->alpha(), 0);
    EXPECT_LT(button->alpha(), 1);
    at(200 + 1000);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);

    // Drawn in the course colour: on half-pixel coordinates the 1-pixel line covers whole pixels.
    button->setX(button->x() + 0.5);
    button->setY(button->y() + 0.5);
    const auto origin = button->localToGlobal({0, 0});
    auto shot = host.capture();
    // Reads the middle of the top edge and then of the left edge, half of 200 and of 150 along.
    // The mask keeps the low 24 bits, so only the colour is compared.
    EXPECT_EQ(shot->getPixel(int(origin.x) + 100, int(origin.y)) & 0xFFFFFF, 0x1A6AA0u);
    EXPECT_EQ(shot->getPixel(int(origin.x), int(origin.y) + 75) & 0xFFFFFF, 0x1A6AA0u);
}

}  // namespace
