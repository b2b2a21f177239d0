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

// The component library's document object: the table of component identifiers (each the qualified class
// name of one component, the words content uses to name what a placeholder becomes) and the factory that
// makes a component from such a name. It never stands on the stage.
class Library : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::ILibrary {
public:
    static constexpr const char* BORDER = "vu.tamble.display.components.misc.Border";
    static constexpr const char* BUTTONBAR = "vu.tamble.display.buttonbar.TambleButtonBar";
    static constexpr const char* TITLEBAR = "vu.tamble.display.titlebar.TambleTitlebar";
    static constexpr const char* HOME_MENU = "vu.tamble.containers.menus.home.HomeMenu";
    static constexpr const char* GAMES_MENU = "vu.tamble.containers.menus.games.GamesMenu";
    static constexpr const char* UNIT_NAVI_BUTTON = "vu.tamble.containers.menus.unit.UnitNaviButton";
    static constexpr const char* UNIT_MENU = "vu.tamble.containers.menus.unit.UnitMenu";
    static constexpr const char* STORYTIME_MENU = "vu.tamble.containers.menus.storytime.StorytimeMenu";
    static constexpr const char* REVIEW_MENU = "vu.tamble.containers.menus.review.ReviewMenu";
    static constexpr const char* LESSON_MENU = "vu.tamble.containers.menus.lesson.LessonMenu";
    static constexpr const char* LESSON_NAVI_BUTTON = "vu.tamble.containers.menus.lesson.LessonNaviButton";
    static constexpr const char* DICTIONARY_MENU = "vu.tamble.containers.menus.dictionary.DictionaryMenu";
    static constexpr const char* SONGS_MENU = "vu.tamble.containers.menus.song.SongsMenu";
    static constexpr const char* HOME_MENU_ACTIVITY = "vu.tamble.containers.menus.home.HomeMenuActivity";
    static constexpr const char* ACTIVITY_BOOK_MENU =
        "vu.tamble.containers.menus.activitybook.ActivityBookMenu";
    static constexpr const char* INTERACTIVE_ANIMATING_MC =
        "vu.tamble.display.components.animatingmc.InteractiveAnimatingMC";
    static constexpr const char* AUDIO_DEPENDENT_CONTAINER = "vu.tamble.containers.AudioDependentContainer";
    static constexpr const char* SOLUTION_BUTTON = "vu.tamble.display.components.buttons.SolutionButton";
    static constexpr const char* SOUND_BUTTON = "vu.tamble.display.components.buttons.SoundButton";
    static constexpr const char* RETURN_BUTTON = "vu.tamble.display.components.buttons.ReturnButton";
    static constexpr const char* BUTTON_WITH_SOUND = "orvo.vellix.display.components.buttons.ButtonWithSound";
    static constexpr const char* LISTEN_POINT_REPEAT =
        "vu.tamble.containers.activities.listenpointrepeat.ListenPointRepeat";
    static constexpr const char* ANIMATING_LETTER =
        "vu.tamble.containers.activities.listenpointrepeat.AnimatingLetter";
    static constexpr const char* ANIMATING_IMAGE =
        "vu.tamble.containers.activities.listenpointrepeat.AnimatingImage";
    static constexpr const char* ANIMATING_LABEL =
        "vu.tamble.containers.activities.listenpointrepeat.AnimatingLabel";
    static constexpr const char* STORY_CONTROLLER = "vu.tamble.containers.activities.story.StoryController";
    static constexpr const char* STORY_PART = "vu.tamble.containers.activities.story.StoryPart";
    static constexpr const char* STORY_BUBBLE = "vu.tamble.containers.activities.story.StoryBubble";
    static constexpr const char* IMAGE_WITH_SOUND = "vu.tamble.containers.activities.story.ImageWithSound";
    static constexpr const char* COLOR_BUTTON = "vu.tamble.containers.exercises.color.ColorButton";
    static constexpr const char* COLOR_BUTTON_WITH_CONTENT =
        "vu.tamble.containers.exercises.color.ColorButtonWithContent";
    static constexpr const char* COLOR_PALETTE = "vu.tamble.containers.exercises.color.ColorPalette";
    static constexpr const char* COLORABLE_OBJECT = "vu.tamble.containers.exercises.color.ColorableObject";
    static constexpr const char* COLOR_EXERCISE = "vu.tamble.containers.exercises.color.ColorExercise";
    static constexpr const char* COLOR_EXERCISE_WITH_SOLUTION =
        "vu.tamble.containers.exercises.color.ColorExerciseWithSolution";
    static constexpr const char* COLOR_EXERCISE_WITH_ID =
        "vu.tamble.containers.exercises.color.ColorExerciseWithID";
    static constexpr const char* COLORABLE_OBJECT_WITH_ID =
        "vu.tamble.containers.exercises.color.ColorableObjectWithID";
    static constexpr const char* TAP_TAP = "vu.tamble.containers.exercises.tap.TapTap";
    static constexpr const char* TAP_ANSWER = "vu.tamble.containers.exercises.tap.TapAnswer";
    static constexpr const char* TAP_ANSWER_WITH_SOUND =
        "vu.tamble.containers.exercises.tap.TapAnswerWithSound";
    static constexpr const char* TAP_SLOT = "vu.tamble.containers.exercises.tap.TapSlot";
    static constexpr const char* MCHOICE = "vu.tamble.containers.exercises.multiplechoice.MChoice";
    static constexpr const char* MCHOICE_SENTENCE =
        "vu.tamble.containers.exercises.multiplechoice.MChoiceSentence";
    static constexpr const char* MCHOICE_EXERCISE =
        "vu.tamble.containers.exercises.multiplechoice.MChoiceExercise";
    static constexpr const char* ANIMATING_TRACE = "vu.tamble.containers.activities.tracing.AnimatingTrace";
    static constexpr const char* LETTERS_TRACE_CONTROLLER =
        "vu.tamble.containers.activities.tracing.LettersTraceController";
    static constexpr const char* KARAOKE_DOT = "vu.tamble.containers.activities.karaokesong.KaraokeDot";
    static constexpr const char* KARAOKE_GUIDE = "vu.tamble.containers.activities.karaokesong.KaraokeGuide";
    static constexpr const char* KARAOKE_GUIDES_GROUP =
        "vu.tamble.containers.activities.karaokesong.KaraokeGuidesGroup";
    static constexpr const char* KARAOKE_SONG_CONTROLLER =
        "vu.tamble.containers.activities.karaokesong.KaraokeSongController";
    static constexpr const char* KARAOKE_CONTROLLER =
        "vu.tamble.containers.activities.karaoke.KaraokeController";
    static constexpr const char* SONG = "vu.tamble.containers.activities.song.Song";
    static constexpr const char* ANIMATING_SONG_MC = "vu.tamble.containers.activities.song.AnimatingSongMC";
    static constexpr const char* MUSICBOX = "vu.tamble.containers.activities.song.MusicBox";
    static constexpr const char* AUDIO_PELMANISM = "vu.tamble.containers.games.audiopelmanism.AudioPelmanism";
    static constexpr const char* AUDIO_CARD = "vu.tamble.containers.games.audiopelmanism.AudioCard";
    static constexpr const char* PUZZLE_MATCH = "vu.tamble.containers.games.puzzlematch.PuzzleMatch";
    static constexpr const char* PUZZLE_PIECE = "vu.tamble.containers.games.puzzlematch.PuzzlePiece";
    static constexpr const char* PUZZLE_PIECES_BASE =
        "vu.tamble.containers.games.puzzlematch.PuzzlePiecesBase";
    static constexpr const char* PUZZLE_PIECES_STACK =
        "vu.tamble.containers.games.puzzlematch.PuzzlePiecesStack";
    static constexpr const char* PUZZLE_LETTER = "vu.tamble.containers.games.puzzlematch.PuzzleLetter";
    static constexpr const char* FISH_AUDIO_BUTTON =
        "vu.tamble.containers.games.letterbubblesgame.FishAudioButton";
    static constexpr const char* LETTER_BUBBLE = "vu.tamble.containers.games.letterbubblesgame.LetterBubble";
    static constexpr const char* LETTER_BUBBLES_GAME =
        "vu.tamble.containers.games.letterbubblesgame.LetterBubblesGame";
    static constexpr const char* PICTURE_CUBE = "vu.tamble.containers.games.picturecubesgame.PictureCube";
    static constexpr const char* CUBES_LETTER_INDICATOR =
        "vu.tamble.containers.games.picturecubesgame.CubesLetterIndicator";
    static constexpr const char* CUBE_BASE = "vu.tamble.containers.games.picturecubesgame.CubeBase";
    static constexpr const char* PICTURE_CUBES_GAME =
        "vu.tamble.containers.games.picturecubesgame.PictureCubesGame";
    static constexpr const char* MAZE_LABEL = "vu.tamble.containers.games.mazegame.MazeLabel";
    static constexpr const char* MAZE_PLAYER = "vu.tamble.containers.games.mazegame.MazePlayer";
    static constexpr const char* MAZE_NODE = "vu.tamble.containers.games.mazegame.Node";
    static constexpr const char* MAZE_CUSTOM_NODE = "vu.tamble.containers.games.mazegame.CustomNode";
    static constexpr const char* MAZE_GAME = "vu.tamble.containers.games.mazegame.MazeGame";
    static constexpr const char* WHEEL_GAME = "vu.tamble.containers.games.wheelgame.WheelGame";
    static constexpr const char* IGUANA = "vu.tamble.containers.games.wheelgame.Iguana";
    static constexpr const char* DOG_JUGGLER = "vu.tamble.containers.games.wheelgame.DogJuggler";
    static constexpr const char* WHEEL = "vu.tamble.containers.games.wheelgame.Wheel";
    static constexpr const char* LETTER_BALLOON = "vu.tamble.containers.games.balloonsgame.LetterBalloon";
    static constexpr const char* BALLOONS_GAME = "vu.tamble.containers.games.balloonsgame.BalloonsGame";
    static constexpr const char* FROG_LAKE_GAME = "vu.tamble.containers.games.froglakegame.FrogLakeGame";
    static constexpr const char* FROG = "vu.tamble.containers.games.froglakegame.Frog";
    static constexpr const char* FLY_WITH_LETTER = "vu.tamble.containers.games.froglakegame.FlyWithLetter";
    static constexpr const char* LAKE_LABEL = "vu.tamble.containers.games.froglakegame.LakeLabel";
    static constexpr const char* TOY_BOX_GAME = "vu.tamble.containers.games.toysboxgame.ToyBoxGame";
    static constexpr const char* TOY = "vu.tamble.containers.games.toysboxgame.Toy";
    static constexpr const char* MAGNIFYING_GLASS = "vu.tamble.containers.games.toysboxgame.MagnifyingGlass";
    static constexpr const char* ROBOTS_GAME = "vu.tamble.containers.games.robotsgame.RobotsGame";
    static constexpr const char* LETTER_ROBOT = "vu.tamble.containers.games.robotsgame.LetterRobot";
    static constexpr const char* CHIP_PICTURE = "vu.tamble.containers.games.robotsgame.ChipPicture";
    static constexpr const char* PICTURE_DICTIONARY =
        "vu.tamble.containers.picturedictionary.PictureDictionary";
    static constexpr const char* DICTIONARY_ITEM = "vu.tamble.containers.picturedictionary.DictionaryItem";

    // Frame labels of the button artwork; buttons show their states by frame number.
    static constexpr const char* BUTTON_UP = "ButtonUp";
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
    std::map<std::string, std::shared_ptr<orvo::vellix::interfaces::ILibraryComponent>> uniqueObjects;
};

}  // namespace vu::tamble::library
