/*
 * Fills a class registry for the whole course application in one straight pass. The document class
 * is defined here directly; the rest is left to the registration function of each folder, so
 * details of single classes stay with their folders. An exception from one call ends the pass and
 * leaves the later folders unregistered.
 */
#include "vu/tamble/TambleClasses.hpp"

#include "vu/tamble/Tamble.hpp"
#include "vu/tamble/consts/ConstantClasses.hpp"
#include "vu/tamble/containers/ContainerClasses.hpp"
#include "vu/tamble/containers/activities/ActivityClasses.hpp"
#include "vu/tamble/containers/exercises/ExerciseClasses.hpp"
#include "vu/tamble/containers/games/GameClasses.hpp"
#include "vu/tamble/containers/menus/MenuClasses.hpp"
#include "vu/tamble/containers/picturedictionary/DictionaryClasses.hpp"
#include "vu/tamble/display/buttonbar/ButtonBarClasses.hpp"
#include "vu/tamble/display/components/ComponentClasses.hpp"
#include "vu/tamble/display/components/audioplayer/AudioPlayerClasses.hpp"
#include "vu/tamble/display/titlebar/TitlebarClasses.hpp"
#include "vu/tamble/enum/EnumClasses.hpp"
#include "vu/tamble/library/LibraryClasses.hpp"
#include "vu/tamble/swf/SWFClasses.hpp"

namespace vu::tamble {

void registerTambleClasses(platform::ClassRegistry& registry) {
    // The application's document class; then one line per folder, each registering its classes,
    // constants, records, artwork checks and page rules.
    registry.define<Tamble>("vu.tamble.Tamble").base("orvo.vellix.swf.MainSWF");
    library::registerLibraryClasses(registry);
    consts::registerConstantClasses(registry);
    // The namespace ends in an underscore because enum is a C++ keyword.
    enum_::registerEnumClasses(registry);
    swf::registerSWFClasses(registry);
    // Subfolders are not left to this call: menus, activities, exercises, games and the picture
    // dictionary each have their own line below.
    containers::registerContainerClasses(registry);
    display::titlebar::registerTitlebarClasses(registry);
    display::buttonbar::registerButtonBarClasses(registry);
    display::components::registerComponentClasses(registry);
    // The audio player likewise has its own call, after the one for its parent folder.
    display::components::audioplayer::registerAudioPlayerClasses(registry);
    containers::menus::registerMenuClasses(registry);
    containers::activities::registerActivityClasses(registry);
    containers::exercises::registerExerciseClasses(registry);
    containers::games::registerGameClasses(registry);
    containers::picturedictionary::registerDictionaryClasses(registry);
}

}  // namespace vu::tamble
