/*
 * Enters two families of exercises in a class registry, one helper for each. In both, the exercise
 * itself builds on the common exercise base and takes its settings as properties, while the parts
 * inside it build on general display components. Parts that implement the solvable contract name
 * it by the shared constant.
 */
#include "vu/tamble/ExerciseClasses.hpp"

#include "vu/tamble/containers/exercises/multiplechoice/MChoice.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceExercise.hpp"
#include "vu/tamble/containers/exercises/multiplechoice/MChoiceSentence.hpp"
#include "vu/tamble/containers/exercises/tap/TapAnswer.hpp"
#include "vu/tamble/containers/exercises/tap/TapAnswerWithSound.hpp"
#include "vu/tamble/containers/exercises/tap/TapSlot.hpp"
#include "vu/tamble/containers/exercises/tap/TapTap.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble {

namespace {

// The same text as the name TambleExercise is defined under in ComponentClasses.cpp; change them
// together.
constexpr const char* EXERCISE = "vu.tamble.containers.exercises.TambleExercise";
constexpr const char* WITH_CONTENT = "orvo.vellix.display.components.buttons.ButtonWithContent";
constexpr const char* SOLVABLE = "vu.tamble.interfaces.ISolvable";

void registerMultipleChoice(platform::ClassRegistry& r) {
    using namespace containers::exercises::multiplechoice;
    using library::Library;
    r.define<MChoiceExercise>(Library::MCHOICE_EXERCISE)
        .base(EXERCISE)
        .property("settings", &MChoiceExercise::setSettings);
    // The row carries the solvable contract here, not the single choice below it.
    r.define<MChoiceSentence>(Library::MCHOICE_SENTENCE)
        .base("orvo.vellix.display.components.ControllerWithPH")
        .implements(SOLVABLE);
    r.define<MChoice>(Library::MCHOICE).base(WITH_CONTENT);
}

void registerTapToMatch(platform::ClassRegistry& r) {
    using namespace containers::exercises::tap;
    using library::Library;
    // Answers and slots are set through separate properties, each with its own setter.
    r.define<TapTap>(Library::TAP_TAP)
        .base(EXERCISE)
        .property("answersSettings", &TapTap::setAnswersSettings)
        .property("slotsSettings", &TapTap::setSlotsSettings);
    r.define<TapAnswer>(Library::TAP_ANSWER).base(WITH_CONTENT);
    // Uses the constant the line above registers under, so the base name follows if that constant
    // changes.
    r.define<TapAnswerWithSound>(Library::TAP_ANSWER_WITH_SOUND).base(Library::TAP_ANSWER);
    r.define<TapSlot>(Library::TAP_SLOT).base(WITH_CONTENT).implements(SOLVABLE);
}

}  // namespace

void registerExerciseClasses(platform::ClassRegistry& registry) {
    registerMultipleChoice(registry);
    registerTapToMatch(registry);
}

}  // namespace vu::tamble
