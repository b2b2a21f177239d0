/*
 * Enters the shared components in a class registry, tying each C++ type to a class name, the name
 * of its base and, for some, properties set by name. The one public function calls a file-local
 * helper per group and defines the audio-dependent container itself. All of them write to the
 * registry they are given and keep no state here.
 */
#include "vu/tamble/ComponentClasses.hpp"

#include "vu/tamble/containers/AudioDependentContainer.hpp"
#include "vu/tamble/containers/exercises/TambleExercise.hpp"
#include "vu/tamble/display/components/animatingmc/AnimatingMC.hpp"
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"
#include "vu/tamble/display/components/buttons/ReturnButton.hpp"
#include "vu/tamble/display/components/buttons/SolutionButton.hpp"
#include "vu/tamble/display/components/buttons/SoundButton.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble {

namespace {

// Shared by AnimatingMC, AudioDependentContainer and TambleExercise. Base names are plain text, so
// the compiler does not notice a misspelt one.
constexpr const char* CONTROLLER = "orvo.vellix.display.components.ControllerWithPH";

void registerAnimatedClips(platform::ClassRegistry& r) {
    using namespace display::components::animatingmc;
    // The next definition repeats this name as its base, so a rename has to be made in both
    // places.
    r.define<AnimatingMC>("vu.tamble.display.components.animatingmc.AnimatingMC")
        .base(CONTROLLER)
        .implements("orvo.display.behaviours.interfaces.IAnimatable");
    r.define<InteractiveAnimatingMC>(library::Library::INTERACTIVE_ANIMATING_MC)
        .base("vu.tamble.display.components.animatingmc.AnimatingMC")
        .property("sound", &InteractiveAnimatingMC::setSound);
}

void registerButtons(platform::ClassRegistry& r) {
    using namespace display::components::buttons;
    const std::string icon = "orvo.vellix.display.components.buttons.ButtonWithIcon";
    // Unlike the two buttons below, this one does not build on the icon button, and it alone takes
    // a property.
    r.define<SoundButton>(library::Library::SOUND_BUTTON)
        .base("orvo.vellix.display.components.buttons.SimpleButton")
        .property("frame", &SoundButton::setFrame);
    r.define<SolutionButton>(library::Library::SOLUTION_BUTTON).base(icon);
    r.define<ReturnButton>(library::Library::RETURN_BUTTON).base(icon);
}

void registerExerciseBase(platform::ClassRegistry& r) {
    using containers::exercises::TambleExercise;
    // The contracts are entered by name alone, with no C++ type. The exercise base implements only
    // the first; MChoiceSentence and TapSlot name ISolvable in ExerciseClasses.cpp.
    r.declare("vu.tamble.interfaces.IExerciseDelegate", true);
    r.declare("vu.tamble.interfaces.ISolvable", true);
    // MChoiceExercise and TapTap give this name as their base, so it has to stay the same as
    // EXERCISE in ExerciseClasses.cpp.
    r.define<TambleExercise>("vu.tamble.containers.exercises.TambleExercise")
        .base(CONTROLLER)
        .implements("vu.tamble.interfaces.IExerciseDelegate")
        .property("isMute", &TambleExercise::setIsMute)
        .property("isAudioPlayerDependent", &TambleExercise::setIsAudioPlayerDependent)
        .property("soundOnComplete", &TambleExercise::setSoundOnComplete);
}

}  // namespace

void registerComponentClasses(platform::ClassRegistry& registry) {
    registerAnimatedClips(registry);
    registerButtons(registry);
    registry.define<containers::AudioDependentContainer>(library::Library::AUDIO_DEPENDENT_CONTAINER)
        .base(CONTROLLER);
    registerExerciseBase(registry);
}

}  // namespace vu::tamble
