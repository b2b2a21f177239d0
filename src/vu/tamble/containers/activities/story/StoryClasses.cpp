/*
 * Registers the page, panel, bubble and sound spot classes under their Library names, and binds
 * the audio and sound properties to the setters that fill them.
 */
#include "vu/tamble/containers/activities/story/StoryClasses.hpp"

#include "vu/tamble/containers/activities/story/ImageWithSound.hpp"
#include "vu/tamble/containers/activities/story/StoryBubble.hpp"
#include "vu/tamble/containers/activities/story/StoryController.hpp"
#include "vu/tamble/containers/activities/story/StoryPart.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::activities::story {

void registerStoryClasses(platform::ClassRegistry& r) {
    using library::Library;
    // The page and the panel share this base; the bubble builds on the karaoke reading and the
    // spot on a button, matching their C++ parents.
    const std::string controller = "orvo.vellix.display.components.ControllerWithPH";
    r.define<StoryController>(Library::STORY_CONTROLLER).base(controller);
    r.define<StoryPart>(Library::STORY_PART).base(controller);
    // Its props param is the karaoke reading's.
    r.define<StoryBubble>(Library::STORY_BUBBLE)
        .base(Library::KARAOKE_CONTROLLER)
        .property("audio", &StoryBubble::setAudio);
    // The value set here is the name that ImageWithSound later hands to the audio manager to load
    // and to stop.
    r.define<ImageWithSound>(Library::IMAGE_WITH_SOUND)
        .base("orvo.vellix.display.components.buttons.ButtonWithContent")
        .property("sound", &ImageWithSound::setSound);
}

}  // namespace vu::tamble::containers::activities::story
