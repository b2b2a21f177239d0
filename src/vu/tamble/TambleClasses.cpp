#include "vu/tamble/TambleClasses.hpp"

#include <algorithm>
#include <string>

#include "orvo/vellix/interfaces/IProps.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/TimelineClip.hpp"
#include "vu/tamble/ComponentClasses.hpp"
#include "vu/tamble/DictionaryClasses.hpp"
#include "vu/tamble/ExerciseClasses.hpp"
#include "vu/tamble/GameClasses.hpp"
#include "vu/tamble/StoryClasses.hpp"
#include "vu/tamble/Tamble.hpp"
#include "vu/tamble/consts/Colors.hpp"
#include "vu/tamble/containers/TambleMasterContainer.hpp"
#include "vu/tamble/containers/activities/LetterClasses.hpp"
#include "vu/tamble/containers/activities/karaoke/KaraokeController.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeDot.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeGuide.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeGuidesGroup.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeSongController.hpp"
#include "vu/tamble/containers/activities/song/AnimatingSongMC.hpp"
#include "vu/tamble/containers/activities/song/MusicBox.hpp"
#include "vu/tamble/containers/activities/song/Song.hpp"
#include "vu/tamble/containers/exercises/color/ColorClasses.hpp"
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
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/buttonbar/buttons/ButtonBarNaviButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/TambleButtonBarButton.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerStopButton.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerHandle.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressBar.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressControl.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeButton.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeControl.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeIndicator.hpp"
#include "vu/tamble/display/components/misc/Border.hpp"
#include "vu/tamble/display/screens/TambleQuitScreen.hpp"
#include "vu/tamble/display/titlebar/TambleTitlebar.hpp"
#include "vu/tamble/enum/ButtonIconTypes.hpp"
#include "vu/tamble/library/ArtworkChecks.hpp"
#include "vu/tamble/library/Library.hpp"
#include "vu/tamble/props/SWFProps.hpp"
#include "vu/tamble/swf/SWF.hpp"

namespace vu::tamble {

namespace {

constexpr const char* CORE_MC = "orvo.display.core.CoreMC";

// Each component class is defined here under its identifier's value once it is built, with a base (or an
// `implements`) that makes it an ILibraryComponent; until then the library refuses the identifier.
void registerLibrary(platform::ClassRegistry& r) {
    r.define<library::Library>("vu.tamble.library.Library")
        .base(CORE_MC)
        .implements("orvo.vellix.interfaces.ILibrary");
    // Placeholder set-ups name their component by these constants ("Library.TAP_SLOT").
    r.setComponentConstants("Library");
    for (const auto& [constant, className] : library::Library::identifiers())
        r.addConstant("Library." + constant, platform::Value(className));
}

void registerColors(platform::ClassRegistry& r) {
    using consts::Colors;
    const std::pair<const char*, uint32_t> colours[] = {
        {"GREEN", Colors::GREEN}, {"YELLOW", Colors::YELLOW}, {"RED", Colors::RED},
        {"BLUE", Colors::BLUE},   {"ORANGE", Colors::ORANGE}, {"PINK", Colors::PINK}};
    for (const auto& [name, rgb] : colours)
        r.addConstant(std::string("Colors.") + name, platform::Value(rgb));
    platform::Value::List all;
    for (uint32_t rgb : Colors::ALL) all.emplace_back(rgb);
    r.addConstant("Colors.ALL", platform::Value(std::move(all)));
}

// Buttons with an icon take their icon as a param ("iconType": "ButtonIconTypes.TICK").
void registerIconTypes(platform::ClassRegistry& r) {
    using enum_::ButtonIconTypes;
    r.addConstant("ButtonIconTypes.TICK",
                  platform::Value(std::shared_ptr<platform::Object>(ButtonIconTypes::TICK)));
    r.addConstant("ButtonIconTypes.RETURN",
                  platform::Value(std::shared_ptr<platform::Object>(ButtonIconTypes::RETURN)));
}

// A props clip's frame script: {"setProp": {"backDisabled": true, "audio": ["song.mp3"]}}, the settings in
// the order written.
void setPropVerb(platform::TimelineClip& clip, const platform::Value& arg) {
    auto* props = dynamic_cast<orvo::vellix::interfaces::IProps*>(&clip);
    if (!props)
        throw platform::ArgumentError("\"setProp\" runs only on a props clip, not on " +
                                      clip.qualifiedClassName());
    for (const auto& [name, value] : arg.asRecord().fields()) props->setProp(name, value);
}

void registerProps(platform::ClassRegistry& r) {
    r.define<props::SWFProps>("vu.tamble.props.SWFProps")
        .base(CORE_MC)
        .implements("orvo.vellix.interfaces.IProps");
    r.addScriptVerb("setProp", setPropVerb);
}

// The page audio player and its controls: made by the bar in code, with their library artwork.
void registerAudioPlayer(platform::ClassRegistry& r) {
    using namespace display::components::audioplayer;
    const std::string player = "vu.tamble.display.components.audioplayer.";
    const std::string button = "orvo.display.components.buttons.CoreButton";
    r.define<TambleAudioPlayer>(player + "TambleAudioPlayer")
        .base(CORE_MC)
        .implements("orvo.vellix.interfaces.IRefreshObserver");
    r.define<buttons::AudioPlayerPlayButton>(player + "buttons.AudioPlayerPlayButton").base(button);
    r.define<buttons::AudioPlayerStopButton>(player + "buttons.AudioPlayerStopButton").base(button);
    r.define<progresscontrol::AudioPlayerProgressControl>(player +
                                                          "progresscontrol.AudioPlayerProgressControl")
        .base(CORE_MC);
    r.define<progresscontrol::AudioPlayerProgressBar>(player + "progresscontrol.AudioPlayerProgressBar")
        .base(CORE_MC);
    r.define<progresscontrol::AudioPlayerHandle>(player + "progresscontrol.AudioPlayerHandle").base(CORE_MC);
    r.define<volumecontrol::AudioPlayerVolumeControl>(player + "volumecontrol.AudioPlayerVolumeControl")
        .base(CORE_MC);
    r.define<volumecontrol::AudioPlayerVolumeButton>(player + "volumecontrol.AudioPlayerVolumeButton")
        .base(button);
    r.define<volumecontrol::AudioPlayerVolumeIndicator>(player + "volumecontrol.AudioPlayerVolumeIndicator")
        .base(CORE_MC);
}

// The menus' buttons: the editor-placed ones are library symbols that content places by name, the unit and
// lesson buttons components of their own.
void registerMenuButtons(platform::ClassRegistry& r) {
    using namespace containers::menus;
    const std::string menus = "vu.tamble.containers.menus.";
    const std::string navigation = "orvo.vellix.containers.menus.buttons.NavigationButton";
    r.define<home::HomeNaviButton>(menus + "home.HomeNaviButton")
        .base(navigation)
        .property("index", &home::HomeNaviButton::setIndex);
    r.define<home::HomeUnitButton>(menus + "home.HomeUnitButton").base(menus + "home.HomeNaviButton");
    r.define<unit::UnitNaviButton>(library::Library::UNIT_NAVI_BUTTON)
        .base("orvo.vellix.containers.menus.buttons.NaviButtonWithContent");
    r.define<lesson::LessonNaviButton>(library::Library::LESSON_NAVI_BUTTON).base(navigation);
    r.define<games::GamesMenuButton>(menus + "games.GamesMenuButton").base(navigation);
    r.define<song::SongMenuButton>(menus + "song.SongMenuButton").base(navigation);
    r.define<dictionary::DictionaryMenuButton>(menus + "dictionary.DictionaryMenuButton")
        .base(navigation)
        .property("labelText", &dictionary::DictionaryMenuButton::setLabelText);
    r.define<activitybook::ActivityMenuButton>(menus + "activitybook.ActivityMenuButton").base(navigation);
}

// The ten menus, each placed by content under its component identifier.
void registerMenus(platform::ClassRegistry& r) {
    using namespace containers::menus;
    using library::Library;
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

// The application's document class, its master container, every content movie's document class and the
// frame over its pages.
void registerStartUp(platform::ClassRegistry& r) {
    r.define<Tamble>("vu.tamble.Tamble").base("orvo.vellix.swf.MainSWF");
    r.define<containers::TambleMasterContainer>("vu.tamble.containers.TambleMasterContainer")
        .base("orvo.vellix.containers.MasterContainer");
    r.define<swf::SWF>("vu.tamble.swf.SWF").base("orvo.vellix.swf.ExternalSWF");
    r.define<display::components::misc::Border>(library::Library::BORDER)
        .base(CORE_MC)
        .implements("orvo.vellix.interfaces.ILibraryComponent");
}

// The course's bar with its buttons, its sub-menu button and the sub-menu's shortcuts.
void registerButtonBar(platform::ClassRegistry& r) {
    using namespace display::buttonbar;
    const std::string bar = "vu.tamble.display.buttonbar.";
    const std::string button = "orvo.display.components.buttons.CoreButton";
    r.define<TambleButtonBar>(library::Library::BUTTONBAR).base("orvo.vellix.display.buttonbar.ButtonBar");
    r.define<buttons::TambleButtonBarButton>(bar + "buttons.TambleButtonBarButton")
        .base("orvo.vellix.display.buttonbar.buttons.ButtonBarButton");
    r.define<buttons::SubMenuButton>(bar + "buttons.SubMenuButton").base(button);
    r.define<buttons::ButtonBarNaviButton>(bar + "buttons.ButtonBarNaviButton").base(button);
}

// The title bar that every content movie gets, and the quit screen it opens.
void registerTitlebar(platform::ClassRegistry& r) {
    r.define<display::titlebar::TambleTitlebar>(library::Library::TITLEBAR)
        .base("orvo.vellix.display.titlebar.Titlebar");
    r.define<display::screens::TambleQuitScreen>(display::screens::TambleQuitScreen::CLASS_NAME)
        .base("orvo.vellix.display.screens.QuitScreen");
}

// Karaoke readings and karaoke songs, with the timed item records their content writes.
void registerKaraoke(platform::ClassRegistry& r) {
    using namespace containers::activities;
    using library::Library;
    using platform::ValueType;
    const std::string controller = "orvo.vellix.display.components.ControllerWithPH";
    r.define<karaoke::KaraokeController>(Library::KARAOKE_CONTROLLER)
        .base(controller)
        .property("props", ValueType::listOf(ValueType::record()), [](platform::Object& o, const platform::Value& v) {
            dynamic_cast<karaoke::KaraokeController&>(o).setProps(v);
        });
    r.define<karaokesong::KaraokeSongController>(Library::KARAOKE_SONG_CONTROLLER)
        .base(controller)
        .property("interval", &karaokesong::KaraokeSongController::setInterval);
    r.define<karaokesong::KaraokeGuidesGroup>(Library::KARAOKE_GUIDES_GROUP).base(controller);
    r.define<karaokesong::KaraokeGuide>(Library::KARAOKE_GUIDE)
        .base(controller)
        .property("times", &karaokesong::KaraokeGuide::setTimes);
    r.define<karaokesong::KaraokeDot>(Library::KARAOKE_DOT).base("orvo.vellix.display.components.ComponentWithPH");
    const ValueType integer(ValueType::Kind::Int), text(ValueType::Kind::Text);
    r.addRecordType("KaraokeTextProps",
                    {{"startTime", integer}, {"endTime", integer}, {"string", text}, {"occurence", integer}});
    // imageIndex is written as the picture's number from 1, as the record's constructor takes it.
    r.addRecordType("KaraokeImageProps", {{"startTime", integer}, {"endTime", integer}, {"imageIndex", integer}});
}

// Song pages: the song controller with its music box and theme animation, two animated clips.
void registerSongPage(platform::ClassRegistry& r) {
    using namespace containers::activities::song;
    using library::Library;
    const std::string animated = "vu.tamble.display.components.animatingmc.AnimatingMC";
    r.define<Song>(Library::SONG).base("orvo.vellix.display.components.ControllerWithPH");
    r.define<MusicBox>(Library::MUSICBOX).base(animated);
    r.define<AnimatingSongMC>(Library::ANIMATING_SONG_MC).base(animated);
}

// The page audio player tells one listener of each event type, so a page with two components that follow
// its start would leave one of them deaf: the content compiler refuses such a page.
void registerPageRules(platform::ClassRegistry& r) {
    using library::Library;
    r.addPageCheck([](const std::vector<platform::ComponentPlacement>& page,
                      std::vector<std::pair<std::string, std::string>>& problems) {
        const std::string always[] = {Library::SONG, Library::KARAOKE_CONTROLLER, Library::KARAOKE_SONG_CONTROLLER,
                                      Library::AUDIO_DEPENDENT_CONTAINER};
        std::string first;
        for (const auto& c : page) {
            bool follows = std::find(std::begin(always), std::end(always), c.className) != std::end(always);
            // An exercise follows it when its params make it wait for the page audio.
            if (!follows && c.params) {
                const platform::Value* dependent = c.params->find("isAudioPlayerDependent");
                follows = dependent && dependent->isBool() && dependent->asBool();
            }
            if (!follows) continue;
            if (first.empty())
                first = c.pointer;
            else
                problems.emplace_back(c.pointer, "a second component that follows the page audio player's start "
                                                 "(the first is at " + first + "); only one of them would hear it");
        }
    });
}

}  // namespace

void registerTambleClasses(platform::ClassRegistry& registry) {
    registerLibrary(registry);
    registerColors(registry);
    registerIconTypes(registry);
    registerProps(registry);
    registerTitlebar(registry);
    registerStartUp(registry);
    registerMenuButtons(registry);
    registerMenus(registry);
    registerAudioPlayer(registry);
    registerButtonBar(registry);
    registerKaraoke(registry);
    registerComponentClasses(registry);
    registerSongPage(registry);
    registerPageRules(registry);
    registerExerciseClasses(registry);
    registerGameClasses(registry);
    registerDictionaryClasses(registry);
    registerStoryClasses(registry);
    library::registerArtworkChecks(registry);
    containers::exercises::color::registerColorClasses(registry);
    containers::activities::registerLetterClasses(registry);
}

}  // namespace vu::tamble
