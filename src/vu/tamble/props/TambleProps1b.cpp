/*
 * Builds the whole settings table in the constructor, from literals and from lists put together by
 * the file-local helpers, and answers getProp and setProp from that one table. The helpers that
 * make menu paths collect strings in a vector, where order is kept, and turn it into a list value
 * through texts(). Entries added as writable are the ones that take run-time values through
 * setProp.
 */
#include "vu/tamble/props/TambleProps1b.hpp"

#include <vector>

#include "orvo/vellix/consts/CommonProps.hpp"

namespace vu::tamble::props {

namespace {

using orvo::vellix::consts::CommonProps;
using platform::Value;

// Takes the vector by value so that each string can be moved into the list; callers hand over a
// temporary or std::move their own.
Value texts(std::vector<std::string> items) {
    Value::List list;
    for (auto& item : items) list.emplace_back(std::move(item));
    return Value(std::move(list));
}

// Gives "{Unit 1}" to "{Unit 13}", with the braces as part of the text.
std::vector<std::string> unitFolders() {
    std::vector<std::string> units;
    for (int i = 1; i <= 13; ++i) units.push_back("{Unit " + std::to_string(i) + "}");
    return units;
}

std::vector<std::string> letterPairs() {
    return {"Nn", "Oo", "Pp", "Qq", "Rr", "Ss", "Tt", "Uu", "Vv", "Ww", "Xx", "Yy", "Zz"};
}

// The 13 units come first and the five sections after them, 18 entries in all.
Value homeMenuPaths() {
    auto paths = unitFolders();
    for (const char* section :
         {"{Storytime}", "{Review}", "{Extra Check}", "{The Alphabet}", "{Activity Book}"})
        paths.emplace_back(section);
    return texts(std::move(paths));
}

// 13 letter pairs and one closing entry without braces, 14 in all.
Value songMenuPaths() {
    auto paths = letterPairs();
    paths.emplace_back("The Alphabet");
    return texts(std::move(paths));
}

Value homeActivityMenuPaths() {
    auto paths = unitFolders();
    for (int i = 1; i <= 3; ++i) paths.push_back("{Review " + std::to_string(i) + "}");
    return texts(std::move(paths));
}

// Same 13 units and 3 reviews as homeActivityMenuPaths, but without braces ("Unit 1", not "{Unit
// 1}"), so unitFolders() cannot be reused here.
Value activityMenuPaths() {
    std::vector<std::string> paths;
    for (int i = 1; i <= 13; ++i) paths.push_back("Unit " + std::to_string(i));
    for (int i = 1; i <= 3; ++i) paths.push_back("Review " + std::to_string(i));
    return texts(std::move(paths));
}

}  // namespace

TambleProps1b::TambleProps1b(bool buttonbarSubmenuDisabled) {
    _fields.addFixed(CommonProps::WIDTH, 1024);
    _fields.addFixed(CommonProps::HEIGHT, 768);
    _fields.addFixed(CommonProps::SWF_HEIGHT, 768);
    _fields.addFixed(CommonProps::FRAME_RATE, 24);
    _fields.addFixed(CommonProps::COLOR, 0x1A6AA0u);
    _fields.addFixed(CommonProps::STAGE_COLOR, COURSE_STAGE_COLOUR);  // from assets/colours.txt
    _fields.addFixed(CommonProps::LIBRARY, std::string("library") + MOVIE_EXTENSION);
    _fields.addFixed(CommonProps::EXTERNAL_SWF_FOLDER, "externalSWF");
    _fields.addFixed(CommonProps::DEFAULT_SWF_NAME, std::string("root") + MOVIE_EXTENSION);
    _fields.addFixed("BUTTONBAR_SUBMENU_DISABLED", buttonbarSubmenuDisabled);
    _fields.addWritable(CommonProps::IS_DESKTOP, false);
    _fields.addWritable(CommonProps::HAS_TOUCHSCREEN);
    _fields.addWritable(CommonProps::STAGE_REF);
    _fields.addWritable(CommonProps::OS);
    _fields.addWritable(CommonProps::MAIN);
    _fields.addWritable(CommonProps::PATH_TO_ROOT);
    _fields.addWritable(CommonProps::CURRENT_SWF_PATH);
    _fields.addFixed(CommonProps::HOME_MENU_PATHS, homeMenuPaths());
    _fields.addFixed("SONG_MENU_PATHS", songMenuPaths());
    _fields.addFixed("HOME_ACTIVITY_MENU_PATHS", homeActivityMenuPaths());
    _fields.addFixed("ACTIVITY_MENU_PATHS", activityMenuPaths());
    // Three strings, each one whole group, splitting the 13 pairs of letterPairs() as 4, 4 and 5.
    // They are written out by hand, so a change to the pairs has to be repeated here.
    _fields.addFixed("REVIEW_LETTERS",
                     texts({"(Nn, Oo, Pp, Qq)", "(Rr, Ss, Tt, Uu)", "(Vv, Ww, Xx, Yy, Zz)"}));
    _fields.addFixed("DICTIONARY_LETTERS", texts(letterPairs()));
}

platform::Value TambleProps1b::getProp(const std::string& name) const {
    return _fields.get(name);
}

void TambleProps1b::setProp(const std::string& name, platform::Value value) {
    _fields.set(name, std::move(value));
}

}  // namespace vu::tamble::props
