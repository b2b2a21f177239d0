/*
 * Gives content a fixed vocabulary of component names and makes the component behind a name. One
 * macro list feeds both the constants of Library and the table from identifiers(), which
 * registerLibraryClasses turns into constants that content can write. A class name then travels
 * through objectRequest to the shared class registry, whose factory makes the object, and comes
 * back as an ILibraryComponent. The list only names classes: a class must also be registered with
 * a factory before it is requested, or the request throws. Unique components are kept per Library
 * object, while the registry is shared.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/interfaces/ILibrary.hpp"
#include "orvo/vellix/interfaces/ILibraryComponent.hpp"

namespace vu::tamble::library {

// Every component identifier, once: the constant's name and the qualified class name it stands for, in the
// order `Library::identifiers()` gives them. The class's constants and the table are both made from it.
#define TAMBLE_LIBRARY_IDENTIFIERS(X)                                                                 \
    X(BORDER, "vu.tamble.display.components.misc.Border")                                             \
    X(BUTTONBAR, "vu.tamble.display.buttonbar.TambleButtonBar")                                       \
    X(TITLEBAR, "vu.tamble.display.titlebar.TambleTitlebar")                                          \
    X(HOME_MENU, "vu.tamble.containers.menus.home.HomeMenu")                                          \
    X(GAMES_MENU, "vu.tamble.containers.menus.games.GamesMenu")                                       \
    X(UNIT_NAVI_BUTTON, "vu.tamble.containers.menus.unit.UnitNaviButton")                             \
    X(UNIT_MENU, "vu.tamble.containers.menus.unit.UnitMenu")                                          \
    X(STORYTIME_MENU, "vu.tamble.containers.menus.storytime.StorytimeMenu")                           \
    X(REVIEW_MENU, "vu.tamble.containers.menus.review.ReviewMenu")                                    \
    X(LESSON_MENU, "vu.tamble.containers.menus.lesson.LessonMenu")                                    \
    X(LESSON_NAVI_BUTTON, "vu.tamble.containers.menus.lesson.LessonNaviButton")                       \
    X(DICTIONARY_MENU, "vu.tamble.containers.menus.dictionary.DictionaryMenu")                        \
    X(SONGS_MENU, "vu.tamble.containers.menus.song.SongsMenu")                                        \
    X(HOME_MENU_ACTIVITY, "vu.tamble.containers.menus.home.HomeMenuActivity")                         \
    X(ACTIVITY_BOOK_MENU, "vu.tamble.containers.menus.activitybook.ActivityBookMenu")                 \
    X(INTERACTIVE_ANIMATING_MC, "vu.tamble.display.components.animatingmc.InteractiveAnimatingMC")    \
    X(AUDIO_DEPENDENT_CONTAINER, "vu.tamble.containers.AudioDependentContainer")                      \
    X(SOLUTION_BUTTON, "vu.tamble.display.components.buttons.SolutionButton")                         \
    X(SOUND_BUTTON, "vu.tamble.display.components.buttons.SoundButton")                               \
    X(RETURN_BUTTON, "vu.tamble.display.components.buttons.ReturnButton")                             \
    X(BUTTON_WITH_SOUND, "orvo.vellix.display.components.buttons.ButtonWithSound")                    \
    X(LISTEN_POINT_REPEAT, "vu.tamble.containers.activities.listenpointrepeat.ListenPointRepeat")     \
    X(ANIMATING_LETTER, "vu.tamble.containers.activities.listenpointrepeat.AnimatingLetter")          \
    X(ANIMATING_IMAGE, "vu.tamble.containers.activities.listenpointrepeat.AnimatingImage")            \
    X(ANIMATING_LABEL, "vu.tamble.containers.activities.listenpointrepeat.AnimatingLabel")            \
    X(STORY_CONTROLLER, "vu.tamble.containers.activities.story.StoryController")                      \
    X(STORY_PART, "vu.tamble.containers.activities.story.StoryPart")                                  \
    X(STORY_BUBBLE, "vu.tamble.containers.activities.story.StoryBubble")                              \
    X(IMAGE_WITH_SOUND, "vu.tamble.containers.activities.story.ImageWithSound")                       \
    X(COLOR_BUTTON, "vu.tamble.containers.exercises.color.ColorButton")                               \
    X(COLOR_BUTTON_WITH_CONTENT, "vu.tamble.containers.exercises.color.ColorButtonWithContent")       \
    X(COLOR_PALETTE, "vu.tamble.containers.exercises.color.ColorPalette")                             \
    X(COLORABLE_OBJECT, "vu.tamble.containers.exercises.color.ColorableObject")                       \
    X(COLOR_EXERCISE, "vu.tamble.containers.exercises.color.ColorExercise")                           \
    X(COLOR_EXERCISE_WITH_SOLUTION, "vu.tamble.containers.exercises.color.ColorExerciseWithSolution") \
    X(COLOR_EXERCISE_WITH_ID, "vu.tamble.containers.exercises.color.ColorExerciseWithID")             \
    X(COLORABLE_OBJECT_WITH_ID, "vu.tamble.containers.exercises.color.ColorableObjectWithID")         \
    X(TAP_TAP, "vu.tamble.containers.exercises.tap.TapTap")                                           \
    X(TAP_ANSWER, "vu.tamble.containers.exercises.tap.TapAnswer")                                     \
    X(TAP_ANSWER_WITH_SOUND, "vu.tamble.containers.exercises.tap.TapAnswerWithSound")                 \
    X(TAP_SLOT, "vu.tamble.containers.exercises.tap.TapSlot")                                         \
    X(MCHOICE, "vu.tamble.containers.exercises.multiplechoice.MChoice")                               \
    X(MCHOICE_SENTENCE, "vu.tamble.containers.exercises.multiplechoice.MChoiceSentence")              \
    X(MCHOICE_EXERCISE, "vu.tamble.containers.exercises.multiplechoice.MChoiceExercise")              \
    X(ANIMATING_TRACE, "vu.tamble.containers.activities.tracing.AnimatingTrace")                      \
    X(LETTERS_TRACE_CONTROLLER, "vu.tamble.containers.activities.tracing.LettersTraceController")     \
    X(KARAOKE_DOT, "vu.tamble.containers.activities.karaokesong.KaraokeDot")                          \
    X(KARAOKE_GUIDE, "vu.tamble.containers.activities.karaokesong.KaraokeGuide")                      \
    X(KARAOKE_GUIDES_GROUP, "vu.tamble.containers.activities.karaokesong.KaraokeGuidesGroup")         \
    X(KARAOKE_SONG_CONTROLLER, "vu.tamble.containers.activities.karaokesong.KaraokeSongController")   \
    X(KARAOKE_CONTROLLER, "vu.tamble.containers.activities.karaoke.KaraokeController")                \
    X(SONG, "vu.tamble.containers.activities.song.Song")                                              \
    X(ANIMATING_SONG_MC, "vu.tamble.containers.activities.song.AnimatingSongMC")                      \
    X(MUSICBOX, "vu.tamble.containers.activities.song.MusicBox")                                      \
    X(AUDIO_PELMANISM, "vu.tamble.containers.games.audiopelmanism.AudioPelmanism")                    \
    X(AUDIO_CARD, "vu.tamble.containers.games.audiopelmanism.AudioCard")                              \
    X(PUZZLE_MATCH, "vu.tamble.containers.games.puzzlematch.PuzzleMatch")                             \
    X(PUZZLE_PIECE, "vu.tamble.containers.games.puzzlematch.PuzzlePiece")                             \
    X(PUZZLE_PIECES_BASE, "vu.tamble.containers.games.puzzlematch.PuzzlePiecesBase")                  \
    X(PUZZLE_PIECES_STACK, "vu.tamble.containers.games.puzzlematch.PuzzlePiecesStack")                \
    X(PUZZLE_LETTER, "vu.tamble.containers.games.puzzlematch.PuzzleLetter")                           \
    X(FISH_AUDIO_BUTTON, "vu.tamble.containers.games.letterbubblesgame.FishAudioButton")              \
    X(LETTER_BUBBLE, "vu.tamble.containers.games.letterbubblesgame.LetterBubble")                     \
    X(LETTER_BUBBLES_GAME, "vu.tamble.containers.games.letterbubblesgame.LetterBubblesGame")          \
    X(PICTURE_CUBE, "vu.tamble.containers.games.picturecubesgame.PictureCube")                        \
    X(CUBES_LETTER_INDICATOR, "vu.tamble.containers.games.picturecubesgame.CubesLetterIndicator")     \
    X(CUBE_BASE, "vu.tamble.containers.games.picturecubesgame.CubeBase")                              \
    X(PICTURE_CUBES_GAME, "vu.tamble.containers.games.picturecubesgame.PictureCubesGame")             \
    X(MAZE_LABEL, "vu.tamble.containers.games.mazegame.MazeLabel")                                    \
    X(MAZE_PLAYER, "vu.tamble.containers.games.mazegame.MazePlayer")                                  \
    X(MAZE_NODE, "vu.tamble.containers.games.mazegame.Node")                                          \
    X(MAZE_CUSTOM_NODE, "vu.tamble.containers.games.mazegame.CustomNode")                             \
    X(MAZE_GAME, "vu.tamble.containers.games.mazegame.MazeGame")                                      \
    X(WHEEL_GAME, "vu.tamble.containers.games.wheelgame.WheelGame")                                   \
    X(IGUANA, "vu.tamble.containers.games.wheelgame.Iguana")                                          \
    X(DOG_JUGGLER, "vu.tamble.containers.games.wheelgame.DogJuggler")                                 \
    X(WHEEL, "vu.tamble.containers.games.wheelgame.Wheel")                                            \
    X(LETTER_BALLOON, "vu.tamble.containers.games.balloonsgame.LetterBalloon")                        \
    X(BALLOONS_GAME, "vu.tamble.containers.games.balloonsgame.BalloonsGame")                          \
    X(FROG_LAKE_GAME, "vu.tamble.containers.games.froglakegame.FrogLakeGame")                         \
    X(FROG, "vu.tamble.containers.games.froglakegame.Frog")                                           \
    X(FLY_WITH_LETTER, "vu.tamble.containers.games.froglakegame.FlyWithLetter")                       \
    X(LAKE_LABEL, "vu.tamble.containers.games.froglakegame.LakeLabel")                                \
    X(TOY_BOX_GAME, "vu.tamble.containers.games.toysboxgame.ToyBoxGame")                              \
    X(TOY, "vu.tamble.containers.games.toysboxgame.Toy")                                              \
    X(MAGNIFYING_GLASS, "vu.tamble.containers.games.toysboxgame.MagnifyingGlass")                     \
    X(ROBOTS_GAME, "vu.tamble.containers.games.robotsgame.RobotsGame")                                \
    X(LETTER_ROBOT, "vu.tamble.containers.games.robotsgame.LetterRobot")                              \
    X(CHIP_PICTURE, "vu.tamble.containers.games.robotsgame.ChipPicture")                              \
    X(PICTURE_DICTIONARY, "vu.tamble.containers.picturedictionary.PictureDictionary")                 \
    X(DICTIONARY_ITEM, "vu.tamble.containers.picturedictionary.DictionaryItem")

// The component library's document object: the table of component identifiers (each the qualified class
// name of one component, the words content uses to name what a placeholder becomes) and the factory that
// makes a component from such a name. It never stands on the stage.
class Library : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::ILibrary {
public:
// Turns one row of the list into one constant: X(TAP_SLOT,
// "vu.tamble.containers.exercises.tap.TapSlot") becomes a static constexpr const char* named
// TAP_SLOT with that text. The semicolon belongs to the macro because the rows have no separator
// of their own; the table in identifiers() ends its entries with a comma for the same reason. The
// second argument is already a quoted string, so it is used as it stands, while the table has to
// quote the first one with #name. A row's first argument must therefore be a valid C++ identifier
// that no other member of Library uses, BUTTON_UP and LIBRARY_COMPONENT included.
#define TAMBLE_LIBRARY_CONSTANT(name, className) static constexpr const char* name = className;
    // A new row in the list yields the constant here, an entry in identifiers() and the content
    // constant "Library." plus its name, with no other edit. The class still has to be registered
    // under exactly the same string, or objectRequest reports it as not built yet. Renaming a row
    // changes the word content must write. Two rows with the same name do not compile, but two
    // rows with the same class string do, and give one class two names. Keep // comments out of
    // the list: the backslash joins the lines first, so such a comment would swallow every row
    // after it.
    TAMBLE_LIBRARY_IDENTIFIERS(TAMBLE_LIBRARY_CONSTANT)
#undef TAMBLE_LIBRARY_CONSTANT

    // Frame labels of the button artwork; buttons show their states by frame number.
    static constexpr const char* BUTTON_UP = "ButtonUp";
    // The three frame labels are written by hand and are not rows of the identifier list. They
    // therefore do not appear in identifiers(), and registerLibraryClasses adds no content
    // constant such as "Library.BUTTON_DOWN" for them. Their values are also not class names:
    // objectRequest does not count "ButtonDown" among the known identifiers, so without a
    // registered class of that name it ends in the ArgumentError for an unknown name. Moving a
    // label into the list would change all of this, as it would then be offered to content as if
    // it named a component.
    static constexpr const char* BUTTON_DOWN = "ButtonDown";
    static constexpr const char* BUTTON_DISABLED = "ButtonDisabled";

    // The contract every component must fulfil to be handed out.
    static constexpr const char* LIBRARY_COMPONENT = "orvo.vellix.interfaces.ILibraryComponent";

    // Every identifier as (constant name, qualified class name), in declaration order.
    static const std::vector<std::pair<std::string, std::string>>& identifiers();

    // A new component of the named class; with `unique`, the one made by the first unique request for the
    // name. Only registered library components are made: an unknown name, a class that is not built (yet)
    // and a class that is no library component are refused with an error naming the class, and nothing is
    // made.
    std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent> objectRequest(const std::string& className,
                                                                               bool unique) override;

private:
    // Keyed by the qualified class name, not by the constant's name. Only objectRequest touches
    // it, and it adds an entry after the checks have passed, so a stored pointer is never null.
    // Nothing removes entries, so a unique component lives at least as long as this Library
    // object. Example: two unique requests for Library::BORDER return the same pointer; a plain
    // request between them makes a separate Border and leaves the entry alone, and a component
    // made by an earlier plain request is not adopted as the unique one. Another Library object
    // has its own map, and access is not locked.
    std::map<std::string, std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent>> uniqueObjects;
};

}  // namespace vu::tamble::library
