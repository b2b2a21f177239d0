/*
 * Links the letter activities to their library names. The two controllers extend the placeholder
 * controller and each bind a setter of their own to the "sound" property. The four animating items
 * extend the interactive animating clip instead and add no property here.
 */
#include "vu/tamble/containers/activities/LetterClasses.hpp"

#include "vu/tamble/containers/activities/listenpointrepeat/AnimatingItems.hpp"
#include "vu/tamble/containers/activities/listenpointrepeat/ListenPointRepeat.hpp"
#include "vu/tamble/containers/activities/tracing/AnimatingTrace.hpp"
#include "vu/tamble/containers/activities/tracing/LettersTraceController.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::activities {

void registerLetterClasses(platform::ClassRegistry& r) {
    using library::Library;
    using namespace listenpointrepeat;
    using namespace tracing;
    // Shared by the presentation and the tracing controller, so both are registered on the same
    // base.
    const char* controller = "orvo.vellix.display.components.ControllerWithPH";
    r.define<ListenPointRepeat>(Library::LISTEN_POINT_REPEAT)
        .base(controller)
        .property("sound", &ListenPointRepeat::setSound);
    // The items take their tap sound through the property they inherit.
    r.define<AnimatingLetter>(Library::ANIMATING_LETTER).base(Library::INTERACTIVE_ANIMATING_MC);
    r.define<AnimatingImage>(Library::ANIMATING_IMAGE).base(Library::INTERACTIVE_ANIMATING_MC);
    r.define<AnimatingLabel>(Library::ANIMATING_LABEL).base(Library::INTERACTIVE_ANIMATING_MC);
    r.define<AnimatingTrace>(Library::ANIMATING_TRACE).base(Library::INTERACTIVE_ANIMATING_MC);
    // Uses the same property name as the presentation, but the value goes to this class's own
    // setter.
    r.define<LettersTraceController>(Library::LETTERS_TRACE_CONTROLLER)
        .base(controller)
        .property("sound", &LettersTraceController::setSound);
}

}  // namespace vu::tamble::containers::activities
