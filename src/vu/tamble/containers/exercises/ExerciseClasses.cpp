/*
 * Tells the class registry which C++ class stands behind each exercise name, what its base and
 * interfaces are, and which setters receive its named settings. registerExerciseClasses runs the
 * groups in turn: the common base first, then multiple choice, tap-to-match and colouring, whose
 * exercises name that base. Classes refer to one another by name strings, so a name has to match
 * wherever it is used.
 */
#include "vu/tamble/containers/exercises/ExerciseClasses.hpp"

#include "vu/tamble/containers/exercises/TambleExercise.hpp"
#include "vu/tamble/containers/exercises/color/ColorClasses.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoice.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceExercise.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceSentence.hpp"
#include "vu/tamble/containers/exercises/tap/TapAnswer.hpp"
#include "vu/tamble/containers/exercises/tap/TapAnswerWithSound.hpp"
#include "vu/tamble/containers/exercises/tap/TapSlot.hpp"
#include "vu/tamble/containers/exercises/tap/TapTap.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::exercises {

namespace {

// ColorClasses.cpp spells out this name and the one in SOLVABLE itself, so a change here has to be
// made there too.
constexpr const char* EXERCISE = "vu.tamble.containers.exercises.TambleExercise";
constexpr const char* WITH_CONTENT = "orvo.vellix.display.components.buttons.ButtonWithContent";
constexpr const char* SOLVABLE = "vu.tamble.interfaces.ISolvable";

// The base of every exercise, with the contracts of its delegate and of what it solves.
void registerExerciseBase(platform::ClassRegistry& r) {
    r.declare("vu.tamble.interfaces.IExerciseDelegate", true);
    r.declare(SOLVABLE, true);
    r.define<TambleExercise>(EXERCISE)
        .base("orvo.vellix.display.components.ControllerWithPH")
        .implements("vu.tamble.interfaces.IExerciseDelegate")
        .property("isMute", &TambleExercise::setIsMute)
        .property("isAudioPlayerDependent", &TambleExercise::setIsAudioPlayerDependent)
        .property("soundOnComplete", &TambleExercise::setSoundOnComplete);
}

void registerMultipleChoice(platform::ClassRegistry& r) {
    using namespace multiplechoice;
    using library::Library;
    r.define<MChoiceExercise>(Library::MCHOICE_EXERCISE)
        .base(EXERCISE)
        .property("settings", &MChoiceExercise::setSettings);
    // The sentence is declared solvable and the choice below is not: the row is what an exercise
    // counts, and a choice is only a button with content.
    r.define<MChoiceSentence>(Library::MCHOICE_SENTENCE)
        .base("orvo.vellix.display.components.ControllerWithPH")
        .implements(SOLVABLE);
    r.define<MChoice>(Library::MCHOICE).base(WITH_CONTENT);
}

void registerTapToMatch(platform::ClassRegistry& r) {
    using namespace tap;
    using library::Library;
    r.define<TapTap>(Library::TAP_TAP)
        .base(EXERCISE)
        .property("answersSettings", &TapTap::setAnswersSettings)
        .property("slotsSettings", &TapTap::setSlotsSettings);
    r.define<TapAnswer>(Library::TAP_ANSWER).base(WITH_CONTENT);
    // Builds on the answer registered just above, so its base is given by library name and not as
    // WITH_CONTENT.
    r.define<TapAnswerWithSound>(Library::TAP_ANSWER_WITH_SOUND).base(Library::TAP_ANSWER);
    // In this group the slots carry the solvable contract; the answers are plain content buttons.
    r.define<TapSlot>(Library::TAP_SLOT).base(WITH_CONTENT).implements(SOLVABLE);
}

}  // namespace

void registerExerciseClasses(platform::ClassRegistry& registry) {
    registerExerciseBase(registry);
    registerMultipleChoice(registry);
    registerTapToMatch(registry);
    color::registerColorClasses(registry);
}

}  // namespace vu::tamble::containers::exercises
