/*
 * Checks the songs menu, where one list of fourteen names supplies both the label and the folder
 * of each button. The first test uses song buttons throughout. The second mixes in dictionary
 * buttons, which keep a label given from outside, to show which buttons the menu itself labels.
 */
#include "vu/tamble/containers/menus/song/SongsMenu.hpp"

#include "vu/tamble/containers/menus/MenuFixture.hpp"
#include "vu/tamble/library/Library.hpp"

namespace {

using menus_test::EditorButton;
using vu::tamble::library::Library;

const char* const SONG = "vu.tamble.containers.menus.song.SongMenuButton";
const char* const LETTER = "vu.tamble.containers.menus.dictionary.DictionaryMenuButton";

class SongsMenuTest : public menus_test::MenuFixture {
protected:
    SongsMenuTest() { showing("externalSWF/{Songs}/root.json"); }
};

TEST_F(SongsMenuTest, EachButtonOpensAndShowsItsSong) {
    auto menu = placeEditorMenu(Library::SONGS_MENU, std::vector<EditorButton>(14, {SONG}));
    auto buttons = buttonsOf(*menu);
    ASSERT_EQ(buttons.size(), 14u);
    const char* names[] = {"Nn", "Oo", "Pp", "Qq", "Rr", "Ss", "Tt",
                           "Uu", "Vv", "Ww", "Xx", "Yy", "Zz", "The Alphabet"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(label(buttons[i]), names[i]);
        EXPECT_EQ(buttons[i]->pathToNavigate(),
                  std::string("externalSWF/{Songs}/") + names[i] + "/root.json");
    }
    // The last reveal comes at 14 x 200 = 2800 ms, so at 3400 the fourteenth button can be tapped.
    at(14 * 200 + 600);
    EXPECT_EQ(tapAndTakeRequest(buttons[13]), "externalSWF/{Songs}/The Alphabet/root.json");
    EXPECT_TRUE(host.uncaughtErrors().empty());
}

TEST_F(SongsMenuTest, ButtonsWithALabelPropertyTakeTheEntryAllButTheLast) {
    // Letter buttons take the entry as their label and keep it, since they write no label of their own.
    auto menu = placeEditorMenu(Library::SONGS_MENU, {{LETTER}, {SONG}, {LETTER}});
    auto buttons = buttonsOf(*menu);
    EXPECT_EQ(label(buttons[0]), "Nn");
    EXPECT_EQ(label(buttons[1]), "Oo");
    EXPECT_EQ(label(buttons[2]), "") << "the last button gets no label text";
    EXPECT_EQ(buttons[2]->pathToNavigate(), "externalSWF/{Songs}/Pp/root.json");
}

}  // namespace
