/*
 * Ties registered names to the C++ classes of the menus and their buttons. The one public function
 * passes the registry it is given to two file-local helpers, one for the buttons and one for the
 * menus. A definition pairs a type with its name and, through base, with the name of the class it
 * extends; a few also tie a property name to a setter. These names are plain strings, so the
 * compiler cannot check that a base name agrees with the C++ inheritance: a change to either has
 * to be made in both.
 */
#include "vu/tamble/containers/menus/MenuClasses.hpp"

#include <string>

#include "vu/tamble/containers/menus/activitybook/ActivityBookMenu.hpp"
#include "vu/tamble/containers/menus/activitybook/ActivityMenuButton.hpp"
#include "vu/tamble/containers/menus/dictionary/DictionaryMenu.hpp"
#include "vu/tamble/containers/menus/dictionary/DictionaryMenuButton.hpp"
#include "vu/tamble/containers/menus/games/GamesMenu.hpp"
#include "vu/tamble/containers/menus/games/GamesMenuButton.hpp"
#include "vu/tamble/containers/menus/home/HomeMenu.hpp"
#include "vu/tamble/containers/menus/home/HomeMenuActivity.hpp"
#include "vu/tamble/containers/menus/home/HomeNaviButton.hpp"
#include "vu/tamble/containers/menus/home/HomeUnitButton.hpp"
#include "vu/tamble/containers/menus/lesson/LessonMenu.hpp"
#include "vu/tamble/containers/menus/lesson/LessonNaviButton.hpp"
#include "vu/tamble/containers/menus/review/ReviewMenu.hpp"
#include "vu/tamble/containers/menus/song/SongMenuButton.hpp"
#include "vu/tamble/containers/menus/song/SongsMenu.hpp"
#include "vu/tamble/containers/menus/storytime/StorytimeMenu.hpp"
#include "vu/tamble/containers/menus/unit/UnitMenu.hpp"
#include "vu/tamble/containers/menus/unit/UnitNaviButton.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::menus {

namespace {

// The menus' buttons: the editor-placed ones are library symbols that content places by name, the unit and
// lesson buttons components of their own.
void registerMenuButtons(platform::ClassRegistry& r) {
    // Joined to the dotted remainder of a name, as in
    // "vu.tamble.containers.menus.games.GamesMenuButton".
    const std::string menus = "vu.tamble.containers.menus.";
    const std::string navigation = "orvo.vellix.containers.menus.buttons.NavigationButton";
    // setIndex is virtual, so setting "index" through this member pointer on a HomeUnitButton also
    // writes its number.
    r.define<home::HomeNaviButton>(menus + "home.HomeNaviButton")
        .base(navigation)
        .property("index", &home::HomeNaviButton::setIndex);
    // The base is the name registered just above, so the two strings must stay equal.
    r.define<home::HomeUnitButton>(menus + "home.HomeUnitButton").base(menus + "home.HomeNaviButton");
    // The base differs from the other buttons' because UnitNaviButton builds on
    // NaviButtonWithContent, whose initWithComponents it extends.
    r.define<unit::UnitNaviButton>(library::Library::UNIT_NAVI_BUTTON)
        .base("orvo.vellix.containers.menus.buttons.NaviButtonWithContent");
    r.define<lesson::LessonNaviButton>(library::Library::LESSON_NAVI_BUTTON).base(navigation);
    r.define<games::GamesMenuButton>(menus + "games.GamesMenuButton").base(navigation);
    r.define<song::SongMenuButton>(menus + "song.SongMenuButton").base(navigation);
    // Of the buttons defined here, this one alone declares "labelText", a property that SongsMenu
    // also sets by name on its own buttons.
    r.define<dictionary::DictionaryMenuButton>(menus + "dictionary.DictionaryMenuButton")
        .base(navigation)
        .property("labelText", &dictionary::DictionaryMenuButton::setLabelText);
    r.define<activitybook::ActivityMenuButton>(menus + "activitybook.ActivityMenuButton").base(navigation);
}

// The ten menus, each placed by content under its component identifier.
void registerMenus(platform::ClassRegistry& r) {
    using library::Library;
    // One base name serves every menu below, as each C++ class derives directly from
    // NavigationMenu.
    const std::string menu = "orvo.vellix.containers.menus.NavigationMenu";
    r.define<home::HomeMenu>(Library::HOME_MENU).base(menu);
    r.define<unit::UnitMenu>(Library::UNIT_MENU).base(menu);
    r.define<lesson::LessonMenu>(Library::LESSON_MENU).base(menu);
    r.define<review::ReviewMenu>(Library::REVIEW_MENU).base(menu);
    r.define<storytime::StorytimeMenu>(Library::STORYTIME_MENU).base(menu);
    r.define<games::GamesMenu>(Library::GAMES_MENU).base(menu);
    r.define<song::SongsMenu>(Library::SONGS_MENU).base(menu);
    r.define<dictionary::DictionaryMenu>(Library::DICTIONARY_MENU).base(menu);
    r.define<home::HomeMenuActivity>(Library::HOME_MENU_ACTIVITY).base(menu);
    r.define<activitybook::ActivityBookMenu>(Library::ACTIVITY_BOOK_MENU).base(menu);
}

}  // namespace

void registerMenuClasses(platform::ClassRegistry& registry) {
    registerMenuButtons(registry);
    registerMenus(registry);
}

}  // namespace vu::tamble::containers::menus
