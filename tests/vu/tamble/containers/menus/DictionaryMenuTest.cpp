/*
 * Checks the picture dictionary's menu, where a button shows a letter pair but opens a folder
 * known by its number. The first test places thirteen buttons, compares both values, then waits
 * for the reveal and taps one. The second creates a button through the class registry, without a
 * menu, and sets its label by property name.
 */
#include "vu/tamble/containers/menus/dictionary/DictionaryMenu.hpp"

#include "vu/tamble/containers/menus/MenuFixture.hpp"
#include "vu/tamble/containers/menus/dictionary/DictionaryMenuButton.hpp"
#include "vu/tamble/library/Library.hpp"

namespace {

using vu::tamble::library::Library;

const char* const LETTER = "vu.tamble.containers.menus.dictionary.DictionaryMenuButton";

class DictionaryMenuTest : public menus_test::MenuFixture {
protected:
    DictionaryMenuTest() { showing("externalSWF/{Picture Dictionary}/root.json"); }
};

TEST_F(DictionaryMenuTest, ButtonsOpenNumberedLettersAndShowTheirLetterPair) {
    auto menu =
        placeEditorMenu(Library::DICTIONARY_MENU, std::vector<menus_test::EditorButton>(13, {LETTER}));
    auto buttons = buttonsOf(*menu);
    ASSERT_EQ(buttons.size(), 13u);
    const char* pairs[] = {"Nn", "Oo", "Pp", "Qq", "Rr", "Ss", "Tt", "Uu", "Vv", "Ww", "Xx", "Yy", "Zz"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(label(buttons[i]), pairs[i]);
        EXPECT_EQ(buttons[i]->pathToNavigate(),
                  "externalSWF/{Picture Dictionary}/Letter " + std::to_string(i + 1) + "/root.json");
    }
    EXPECT_EQ(label(buttons[2]), "Pp");
    // The third button is revealed at 3 x 200 = 600 ms; the other 600 ms let it reach full size
    // before the tap.
    at(3 * 200 + 600);
    EXPECT_DOUBLE_EQ(asObject(buttons[2])->scaleX(), 1);
    EXPECT_EQ(tapAndTakeRequest(buttons[2]), "externalSWF/{Picture Dictionary}/Letter 3/root.json");
}

TEST_F(DictionaryMenuTest, LabelTextIsAPropertyTheDataCanSet) {
    auto button = platform::ClassRegistry::instance().create(LETTER);
    EXPECT_TRUE(platform::ClassRegistry::instance().setProperty(*button, "labelText", platform::Value("Qq")));
}

}  // namespace
