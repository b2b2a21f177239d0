/*
 * Tests the application-wide settings object TambleProps1b and how it behaves once installed in
 * AppPropsManager. Settings fall into three groups: fixed ones that refuse writes, run-time ones
 * that start empty and accept them, and lists whose order matters to the menus. The final test
 * checks that the manager keeps the first object it is given and passes reads and writes on to it.
 */
#include "vu/tamble/props/TambleProps1b.hpp"

#include <gtest/gtest.h>

#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Error.hpp"

namespace {

using orvo::vellix::consts::CommonProps;
using orvo::vellix::utils::AppPropsManager;
using platform::Value;
using vu::tamble::props::TambleProps1b;

TEST(TambleProps1b, FixedSettingsHoldTheCourseValues) {
    TambleProps1b props;
    const std::pair<const char*, Value> fixed[] = {
        {CommonProps::WIDTH, 1024},
        {CommonProps::HEIGHT, 768},
        {CommonProps::SWF_HEIGHT, 768},
        {CommonProps::FRAME_RATE, 24},
        {CommonProps::COLOR, 0x1A6AA0},
        {CommonProps::STAGE_COLOR, 0xDDFAFB},
        {CommonProps::LIBRARY, "library.json"},
        {CommonProps::EXTERNAL_SWF_FOLDER, "externalSWF"},
        {CommonProps::DEFAULT_SWF_NAME, "root.json"},
        {"BUTTONBAR_SUBMENU_DISABLED", false},
    };
    for (const auto& [name, value] : fixed) {
        EXPECT_EQ(props.getProp(name), value) << name;
        // The 1 written here differs from every value in the table, so a write that took effect
        // before the throw would show in the read that follows.
        EXPECT_THROW(props.setProp(name, 1), platform::ArgumentError) << name;
        EXPECT_EQ(props.getProp(name), value) << name << " changed by a refused write";
    }
    // The constructor argument is the way to turn this setting on, since setProp refuses it; left
    // out, it is false.
    EXPECT_EQ(TambleProps1b(true).getProp("BUTTONBAR_SUBMENU_DISABLED"), Value(true));
}

TEST(TambleProps1b, RunTimeSettingsStartEmptyAndTakeWrites) {
    TambleProps1b props;
    // Tested apart from the loop because it starts as false, not null.
    EXPECT_EQ(props.getProp(CommonProps::IS_DESKTOP), Value(false));
    for (const char* name : {CommonProps::HAS_TOUCHSCREEN, CommonProps::STAGE_REF, CommonProps::OS,
                             CommonProps::MAIN, CommonProps::PATH_TO_ROOT, CommonProps::CURRENT_SWF_PATH}) {
        // All six names go from null to text, so a write is accepted whatever the setting is later
        // used for.
        EXPECT_TRUE(props.getProp(name).isNull()) << name;
        props.setProp(name, "x");
        EXPECT_EQ(props.getProp(name), Value("x")) << name;
    }
    // A movie's own setting is unknown here, and ArgumentError is the answer to a bad read as well
    // as to a bad write.
    EXPECT_THROW(props.getProp("homeDisabled"), platform::ArgumentError);
    EXPECT_THROW(props.setProp("width", 1), platform::ArgumentError);
}

TEST(TambleProps1b, ListsHoldTheMenuPathsAndLettersInOrder) {
    TambleProps1b props;
    struct Case {
        const char* name;
        size_t size;
        const char* first;
        const char* last;
    };
    // Each row gives the length and both ends of a list. The songs, for instance, are the thirteen
    // letters Nn to Zz plus The Alphabet, which makes 14, and the activities are thirteen units
    // plus three reviews, which makes 16.
    const Case cases[] = {
        {CommonProps::HOME_MENU_PATHS, 18, "{Unit 1}", "{Activity Book}"},
        {"SONG_MENU_PATHS", 14, "Nn", "The Alphabet"},
        {"HOME_ACTIVITY_MENU_PATHS", 16, "{Unit 1}", "{Review 3}"},
        {"ACTIVITY_MENU_PATHS", 16, "Unit 1", "Review 3"},
        {"REVIEW_LETTERS", 3, "(Nn, Oo, Pp, Qq)", "(Vv, Ww, Xx, Yy, Zz)"},
        {"DICTIONARY_LETTERS", 13, "Nn", "Zz"},
    };
    for (const auto& c : cases) {
        // The value is held in a local because list may refer into it and must not outlive it.
        const Value value = props.getProp(c.name);
        const auto& list = value.asList();
        // Stops the test on a wrong size, since front() and back() are undefined on an empty list.
        ASSERT_EQ(list.size(), c.size) << c.name;
        EXPECT_EQ(list.front(), Value(c.first)) << c.name;
        EXPECT_EQ(list.back(), Value(c.last)) << c.name;
        for (const auto& item : list) EXPECT_TRUE(item.isText()) << c.name;
    }
    const Value homeValue = props.getProp(CommonProps::HOME_MENU_PATHS);
    const auto& home = homeValue.asList();
    // Checks the seams inside the lists, which the ends alone would not catch: index 12 is the
    // thirteenth and last unit, and what follows starts at 13.
    EXPECT_EQ(home[12], Value("{Unit 13}"));
    EXPECT_EQ(home[13], Value("{Storytime}"));
    EXPECT_EQ(home[16], Value("{The Alphabet}"));
    const Value songsValue = props.getProp("SONG_MENU_PATHS");
    const auto& songs = songsValue.asList();
    // Counting Nn as 0, Uu is the eighth letter and sits at index 7.
    EXPECT_EQ(songs[7], Value("Uu"));
    const Value activityValue = props.getProp("ACTIVITY_MENU_PATHS");
    const auto& activity = activityValue.asList();
    EXPECT_EQ(activity[12], Value("Unit 13"));
    EXPECT_EQ(activity[13], Value("Review 1"));
}

TEST(TambleProps1b, InstalledFirstItStaysInTheStoreAndALaterBuildIsIgnored) {
    // The store is static, so it is emptied first to make the next object the first one installed,
    // and emptied again at the end for other tests.
    AppPropsManager::reset();
    AppPropsManager::setPropsObject(std::make_shared<TambleProps1b>());
    AppPropsManager::setPropsObject(std::make_shared<TambleProps1b>(true));
    // Only the second object was built with true, so reading false proves that the first one
    // stayed.
    EXPECT_EQ(AppPropsManager::getProp("BUTTONBAR_SUBMENU_DISABLED"), Value(false));
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::IS_DESKTOP), Value(false));
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "externalSWF/root.json");
    EXPECT_EQ(AppPropsManager::getProp(CommonProps::CURRENT_SWF_PATH), Value("externalSWF/root.json"));
    AppPropsManager::reset();
}

}  // namespace
