#include "vu/tamble/library/Library.hpp"

#include "platform/core/Error.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::library {

const std::vector<std::pair<std::string, std::string>>& Library::identifiers() {
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"BORDER", BORDER},
        {"BUTTONBAR", BUTTONBAR},
        {"TITLEBAR", TITLEBAR},
        {"HOME_MENU", HOME_MENU},
        {"GAMES_MENU", GAMES_MENU},
        {"UNIT_NAVI_BUTTON", UNIT_NAVI_BUTTON},
        {"UNIT_MENU", UNIT_MENU},
        {"STORYTIME_MENU", STORYTIME_MENU},
        {"REVIEW_MENU", REVIEW_MENU},
        {"LESSON_MENU", LESSON_MENU},
        {"LESSON_NAVI_BUTTON", LESSON_NAVI_BUTTON},
        {"DICTIONARY_MENU", DICTIONARY_MENU},
        {"SONGS_MENU", SONGS_MENU},
        {"HOME_MENU_ACTIVITY", HOME_MENU_ACTIVITY},
        {"ACTIVITY_BOOK_MENU", ACTIVITY_BOOK_MENU},
        {"INTERACTIVE_ANIMATING_MC", INTERACTIVE_ANIMATING_MC},
        {"AUDIO_DEPENDENT_CONTAINER", AUDIO_DEPENDENT_CONTAINER},
        {"SOLUTION_BUTTON", SOLUTION_BUTTON},
        {"SOUND_BUTTON", SOUND_BUTTON},
        {"RETURN_BUTTON", RETURN_BUTTON},
        {"BUTTON_WITH_SOUND", BUTTON_WITH_SOUND},
        {"LISTEN_POINT_REPEAT", LISTEN_POINT_REPEAT},
        {"ANIMATING_LETTER", ANIMATING_LETTER},
        {"ANIMATING_IMAGE", ANIMATING_IMAGE},
        {"ANIMATING_LABEL", ANIMATING_LABEL},
        {"STORY_CONTROLLER", STORY_CONTROLLER},
        {"STORY_PART", STORY_PART},
        {"STORY_BUBBLE", STORY_BUBBLE},
        {"IMAGE_WITH_SOUND", IMAGE_WITH_SOUND},
        {"COLOR_BUTTON", COLOR_BUTTON},
        {"COLOR_BUTTON_WITH_CONTENT", COLOR_BUTTON_WITH_CONTENT},
        {"COLOR_PALETTE", COLOR_PALETTE},
        {"COLORABLE_OBJECT", COLORABLE_OBJECT},
        {"COLOR_EXERCISE", COLOR_EXERCISE},
        {"COLOR_EXERCISE_WITH_SOLUTION", COLOR_EXERCISE_WITH_SOLUTION},
        {"COLOR_EXERCISE_WITH_ID", COLOR_EXERCISE_WITH_ID},
        {"COLORABLE_OBJECT_WITH_ID", COLORABLE_OBJECT_WITH_ID},
        {"TAP_TAP", TAP_TAP},
        {"TAP_ANSWER", TAP_ANSWER},
        {"TAP_ANSWER_WITH_SOUND", TAP_ANSWER_WITH_SOUND},
        {"TAP_SLOT", TAP_SLOT},
        {"MCHOICE", MCHOICE},
        {"MCHOICE_SENTENCE", MCHOICE_SENTENCE},
        {"MCHOICE_EXERCISE", MCHOICE_EXERCISE},
        {"ANIMATING_TRACE", ANIMATING_TRACE},
        {"LETTERS_TRACE_CONTROLLER", LETTERS_TRACE_CONTROLLER},
        {"KARAOKE_DOT", KARAOKE_DOT},
        {"KARAOKE_GUIDE", KARAOKE_GUIDE},
        {"KARAOKE_GUIDES_GROUP", KARAOKE_GUIDES_GROUP},
        {"KARAOKE_SONG_CONTROLLER", KARAOKE_SONG_CONTROLLER},
        {"KARAOKE_CONTROLLER", KARAOKE_CONTROLLER},
        {"SONG", SONG},
        {"ANIMATING_SONG_MC", ANIMATING_SONG_MC},
        {"MUSICBOX", MUSICBOX},
        {"AUDIO_PELMANISM", AUDIO_PELMANISM},
        {"AUDIO_CARD", AUDIO_CARD},
        {"PUZZLE_MATCH", PUZZLE_MATCH},
        {"PUZZLE_PIECE", PUZZLE_PIECE},
        {"PUZZLE_PIECES_BASE", PUZZLE_PIECES_BASE},
        {"PUZZLE_PIECES_STACK", PUZZLE_PIECES_STACK},
        {"PUZZLE_LETTER", PUZZLE_LETTER},
        {"FISH_AUDIO_BUTTON", FISH_AUDIO_BUTTON},
        {"LETTER_BUBBLE", LETTER_BUBBLE},
        {"LETTER_BUBBLES_GAME", LETTER_BUBBLES_GAME},
        {"PICTURE_CUBE", PICTURE_CUBE},
        {"CUBES_LETTER_INDICATOR", CUBES_LETTER_INDICATOR},
        {"CUBE_BASE", CUBE_BASE},
        {"PICTURE_CUBES_GAME", PICTURE_CUBES_GAME},
        {"MAZE_LABEL", MAZE_LABEL},
        {"MAZE_PLAYER", MAZE_PLAYER},
        {"MAZE_NODE", MAZE_NODE},
        {"MAZE_CUSTOM_NODE", MAZE_CUSTOM_NODE},
        {"MAZE_GAME", MAZE_GAME},
        {"WHEEL_GAME", WHEEL_GAME},
        {"IGUANA", IGUANA},
        {"DOG_JUGGLER", DOG_JUGGLER},
        {"WHEEL", WHEEL},
        {"LETTER_BALLOON", LETTER_BALLOON},
        {"BALLOONS_GAME", BALLOONS_GAME},
        {"FROG_LAKE_GAME", FROG_LAKE_GAME},
        {"FROG", FROG},
        {"FLY_WITH_LETTER", FLY_WITH_LETTER},
        {"LAKE_LABEL", LAKE_LABEL},
        {"TOY_BOX_GAME", TOY_BOX_GAME},
        {"TOY", TOY},
        {"MAGNIFYING_GLASS", MAGNIFYING_GLASS},
        {"ROBOTS_GAME", ROBOTS_GAME},
        {"LETTER_ROBOT", LETTER_ROBOT},
        {"CHIP_PICTURE", CHIP_PICTURE},
        {"PICTURE_DICTIONARY", PICTURE_DICTIONARY},
        {"DICTIONARY_ITEM", DICTIONARY_ITEM},
    };
    return table;
}

std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent> Library::objectRequest(
    const std::string& className, bool unique) {
    if (unique) {
        auto it = uniqueObjects.find(className);
        if (it != uniqueObjects.end()) return it->second;
    }
    const auto& registry = platform::ClassRegistry::instance();
    const platform::ClassInfo* info = registry.find(className);
    if (!info || !info->factory) {
        bool known = false;
        for (const auto& [constant, name] : identifiers()) known = known || name == className;
        if (known) throw platform::Error("Component class \"" + className + "\" is not built yet");
        throw platform::ArgumentError("No component class named \"" + className + "\"");
    }
    // Checked before construction, so data can never make anything but a component.
    if (!registry.isA(className, LIBRARY_COMPONENT))
        throw platform::ArgumentError("Class \"" + className + "\" is not a library component");
    auto component =
        std::dynamic_pointer_cast<orvo::vellix::interfaces::ILibraryComponent>(registry.create(className));
    if (!component) throw platform::ArgumentError("Class \"" + className + "\" is not a library component");
    if (unique) uniqueObjects[className] = component;
    return component;
}

}  // namespace vu::tamble::library
