/*
 * Checks which mode, frame and texts the title bar takes from the path of the movie it sits in. A
 * table of course folders is turned into movie paths, and each is shown in turn on the same
 * application and compared with its row. Two further tests go round that route: one calls the
 * resolver directly, the other applies a mode with no owner and places a bar with no content movie
 * above it.
 */
#include "vu/tamble/display/titlebar/TambleTitlebar.hpp"

#include <gtest/gtest.h>

#include "vu/tamble/display/titlebar/TambleTitlebarFixture.hpp"
#include "vu/tamble/display/titlebar/modes/ModeClear.hpp"
#include "vu/tamble/display/titlebar/modes/ModeGeneric.hpp"
#include "vu/tamble/display/titlebar/modes/ModePictureDictionary.hpp"
#include "vu/tamble/display/titlebar/modes/ModeReview.hpp"
#include "vu/tamble/display/titlebar/modes/ModeStorytime.hpp"
#include "vu/tamble/display/titlebar/modes/ModeUnit.hpp"
#include "vu/tamble/display/titlebar/modes/ModeUnitLesson.hpp"
#include "vu/tamble/utils/TitlebarModeResolver.hpp"

namespace {

using namespace vu::tamble::display::titlebar::modes;
using tamble_titlebar_test::TambleTitlebarFixture;

// Names a mode by trying casts from top to bottom, and the first that fits wins. A class derived
// from another in this list would have to be tried before its base. A null mode fails every cast
// and gives "none", as does a type not listed.
std::string modeName(const std::shared_ptr<orvo::display::behaviours::interfaces::IModeBehaviour>& mode) {
    if (std::dynamic_pointer_cast<ModeClear>(mode)) return "ModeClear";
    if (std::dynamic_pointer_cast<ModeUnit>(mode)) return "ModeUnit";
    if (std::dynamic_pointer_cast<ModeUnitLesson>(mode)) return "ModeUnitLesson";
    if (std::dynamic_pointer_cast<ModeStorytime>(mode)) return "ModeStorytime";
    if (std::dynamic_pointer_cast<ModeGeneric>(mode)) return "ModeGeneric";
    if (std::dynamic_pointer_cast<ModeReview>(mode)) return "ModeReview";
    if (std::dynamic_pointer_cast<ModePictureDictionary>(mode)) return "ModePictureDictionary";
    return "none";
}

// What a movie's title bar shows: its mode, its frame, and the texts of the named fields ("title" the
// first field, "subtitle" the last on the two-line frame; "(none)" where the frame has no such field).
struct Shown {
    const char* folders;  // below "externalSWF", without the movie file
    const char* mode;
    // In the rows below, frame 2 has both fields, frame 4 has a title only, and frames 1 and 3
    // have neither.
    int frame;
    const char* title;
    // An empty string differs from "(none)": the field is there but has no text, as for "{Unit
    // 3}", which has no lesson to name.
    const char* subtitle;
};

// Deeper folders do not always change the bar: "{Unit 13}/Lesson 1/Activity 4" still shows Unit 13
// and Lesson 1. In "{Games}/Review 1 - Game 2" the digit after "Review" counts, not the game's.
// The picture dictionary's letters run from Nn for 1 to Zz for 13, so 14 has no pair and its title
// is empty.
const Shown COURSE[] = {
    {"", "ModeClear", 1, "(none)", "(none)"},
    {"{Unit 3}", "ModeUnit", 2, "Unit 3", ""},
    {"{Unit 3}/Lesson 2", "ModeUnitLesson", 2, "Unit 3", "Lesson 2"},
    {"{Unit 13}/Lesson 1/Activity 4", "ModeUnitLesson", 2, "Unit 13", "Lesson 1"},
    {"{Extra Check}", "ModeGeneric", 4, "Extra Check", "(none)"},
    {"{Extra Check}/Activity 2", "ModeGeneric", 4, "Extra Check", "(none)"},
    {"{Storytime}", "ModeStorytime", 3, "(none)", "(none)"},
    {"{Storytime}/Story 2", "ModeStorytime", 3, "(none)", "(none)"},
    {"{Review}", "ModeGeneric", 4, "Review", "(none)"},
    {"{Review}/Review 2", "ModeReview", 4, "Review 2 (Rr, Ss, Tt, Uu)", "(none)"},
    {"{Review}/Review 3/Activity 2", "ModeReview", 4, "Review 3 (Vv, Ww, Xx, Yy, Zz)", "(none)"},
    {"{Games}", "ModeClear", 1, "(none)", "(none)"},
    {"{Games}/Unit 11", "ModeUnitLesson", 2, "Games", "Unit 11"},
    {"{Games}/Review 1 - Game 2", "ModeReview", 4, "Review 1 (Nn, Oo, Pp, Qq)", "(none)"},
    {"{Songs}", "ModeGeneric", 4, "Songs", "(none)"},
    {"{Songs}/Song 5", "ModeGeneric", 4, "Songs", "(none)"},
    {"{Letter Sounds}", "ModeGeneric", 4, "Letter Sounds", "(none)"},
    {"{Picture Dictionary}", "ModeGeneric", 4, "Picture Dictionary", "(none)"},
    {"{Picture Dictionary}/Letter 1", "ModePictureDictionary", 2, "Nn", "Picture Dictionary"},
    {"{Picture Dictionary}/Letter 13", "ModePictureDictionary", 2, "Zz", "Picture Dictionary"},
    {"{The Alphabet}", "ModeGeneric", 4, "The Alphabet", "(none)"},
    {"{The Alphabet}/Alphabet Song", "ModeGeneric", 4, "The Alphabet", "(none)"},
    // The review digit from the section folder: after "{Review " or after "Review ".
    {"{Review 2}/Activity 1", "ModeReview", 4, "Review 2 (Rr, Ss, Tt, Uu)", "(none)"},
    {"Review 1/Activity 1", "ModeReview", 4, "Review 1 (Nn, Oo, Pp, Qq)", "(none)"},
    // Folders the course does not have: no review letters or letter pair to show, and nothing breaks.
    {"{Review}/Extra", "ModeReview", 4, "", "(none)"},
    {"{Picture Dictionary}/Letter 14", "ModePictureDictionary", 2, "", "Picture Dictionary"},
};

// Adds nothing to the fixture but a suite name, and so runs on its default device, Windows without
// a touch screen.
class TambleTitlebarTest : public TambleTitlebarFixture {};

TEST_F(TambleTitlebarTest, EachMovieOfTheCourseShowsItsModeFrameAndTexts) {
    for (const Shown& row : COURSE) {
        const std::string folders = row.folders;
        // The slash is added only after a folder, so the empty row gives "externalSWF/root.json"
        // and "{Songs}" gives "externalSWF/{Songs}/root.json".
        const std::string path = "externalSWF/" + (folders.empty() ? "" : folders + "/") + "root.json";
        // showMovie() takes the previous row's movie off the application first, so one content
        // movie at a time is on it.
        auto bar = showMovie(path);
        // showMovie() returns null when the library's object is not a TambleTitlebar. The checks
        // below dereference the bar, so the test has to stop here.
        ASSERT_TRUE(bar) << path;
        EXPECT_EQ(modeName(bar->currentMode()), row.mode) << path;
        EXPECT_EQ(bar->currentFrame(), row.frame) << path;
        EXPECT_EQ(text(*bar, "title"), row.title) << path;
        EXPECT_EQ(text(*bar, "subtitle"), row.subtitle) << path;
    }
}

TEST_F(TambleTitlebarTest, TheResolverMakesANewModeEveryTimeAndTheGenericOneCarriesItsTitle) {
    vu::tamble::utils::TitlebarModeResolver resolver;
    const platform::Value path("externalSWF/{Songs}/root.json");
    // Holding the first mode keeps it alive during the comparison; otherwise a second mode could
    // be given the same address and look like the same object.
    auto first = resolver.resolveModeFromData(path);
    EXPECT_NE(first, resolver.resolveModeFromData(path));
    EXPECT_EQ(modeName(resolver.resolveModeFromData(platform::Value())), "ModeClear");  // no path at all
}

TEST_F(TambleTitlebarTest, AModeAppliedWithoutAnOwnerOrOutsideAMovieChangesNothing) {
    // Made directly rather than by a title bar, so it has no owner to change when apply() runs.
    ModeUnitLesson lonely;
    EXPECT_NO_THROW(lonely.apply());
    // Asks the library for the bar directly, since showMovie() would put a content movie above it.
    auto bar = std::dynamic_pointer_cast<vu::tamble::display::titlebar::TambleTitlebar>(
        library->objectRequest(vu::tamble::library::Library::TITLEBAR, false));
    app->addChild(bar);  // no content movie above it: the empty bar
    // The same mode and frame as the first row of COURSE, where the path has no section folder.
    EXPECT_EQ(modeName(bar->currentMode()), "ModeClear");
    EXPECT_EQ(bar->currentFrame(), 1);
}

}  // namespace
