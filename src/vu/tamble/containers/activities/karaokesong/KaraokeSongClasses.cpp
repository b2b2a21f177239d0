/*
 * Makes the karaoke song's four classes known to the registry under their library names, each with
 * its base class and, for the song and the sung line, the param that feeds a setter.
 */
#include "vu/tamble/containers/activities/karaokesong/KaraokeSongClasses.hpp"

#include <string>

#include "vu/tamble/containers/activities/karaokesong/KaraokeDot.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeGuide.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeGuidesGroup.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeSongController.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers::activities::karaokesong {

void registerKaraokeSongClasses(platform::ClassRegistry& r) {
    using library::Library;
    const std::string controller = "orvo.vellix.display.components.ControllerWithPH";
    r.define<KaraokeSongController>(Library::KARAOKE_SONG_CONTROLLER)
        .base(controller)
        .property("interval", &KaraokeSongController::setInterval);
    r.define<KaraokeGuidesGroup>(Library::KARAOKE_GUIDES_GROUP).base(controller);
    // A line pairs its markers with `times` during setup; calling setTimes() after that changes
    // its span but not the part durations already worked out.
    r.define<KaraokeGuide>(Library::KARAOKE_GUIDE)
        .base(controller)
        .property("times", &KaraokeGuide::setTimes);
    r.define<KaraokeDot>(Library::KARAOKE_DOT).base("orvo.vellix.display.components.ComponentWithPH");
}

}  // namespace vu::tamble::containers::activities::karaokesong
