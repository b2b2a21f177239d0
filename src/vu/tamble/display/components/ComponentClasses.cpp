/*
 * Enters the shared components in the class registry, each with its base, and with the interfaces
 * and content properties it declares. The one public function hands the clips and the buttons to
 * two local helpers and adds the border itself.
 */
#include "vu/tamble/display/components/ComponentClasses.hpp"

#include <string>

#include "vu/tamble/display/components/animatingmc/AnimatingMC.hpp"
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"
#include "vu/tamble/display/components/buttons/ReturnButton.hpp"
#include "vu/tamble/display/components/buttons/SolutionButton.hpp"
#include "vu/tamble/display/components/buttons/SoundButton.hpp"
#include "vu/tamble/display/components/misc/Border.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::display::components {

namespace {

void registerAnimatedClips(platform::ClassRegistry& r) {
    using namespace animatingmc;
    r.define<AnimatingMC>("vu.tamble.display.components.animatingmc.AnimatingMC")
        .base("orvo.vellix.display.components.ControllerWithPH")
        .implements("orvo.display.behaviours.interfaces.IAnimatable");
    // The "sound" property goes through setSound(), which also makes a tap play the sound.
    // DictionaryItem is registered on this class and takes the property from it, so a change here
    // reaches the dictionary's pictures as well.
    r.define<InteractiveAnimatingMC>(library::Library::INTERACTIVE_ANIMATING_MC)
        .base("vu.tamble.display.components.animatingmc.AnimatingMC")
        .property("sound", &InteractiveAnimatingMC::setSound);
}

void registerButtons(platform::ClassRegistry& r) {
    using namespace buttons;
    // Shared by the solution and return buttons; the sound button has another base and is the only
    // one here with a property of its own.
    const std::string icon = "orvo.vellix.display.components.buttons.ButtonWithIcon";
    r.define<SoundButton>(library::Library::SOUND_BUTTON)
        .base("orvo.vellix.display.components.buttons.SimpleButton")
        .property("frame", &SoundButton::setFrame);
    r.define<SolutionButton>(library::Library::SOLUTION_BUTTON).base(icon);
    r.define<ReturnButton>(library::Library::RETURN_BUTTON).base(icon);
}

}  // namespace

void registerComponentClasses(platform::ClassRegistry& registry) {
    registerAnimatedClips(registry);
    registerButtons(registry);
    // The frame round every content movie.
    registry.define<misc::Border>(library::Library::BORDER)
        .base("orvo.display.core.CoreMC")
        .implements("orvo.vellix.interfaces.ILibraryComponent");
}

}  // namespace vu::tamble::display::components
