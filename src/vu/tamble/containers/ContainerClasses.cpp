/*
 * Ties the two container classes to the names content uses for them, one written out here and one
 * taken from the library names, and gives each its framework base by registered name.
 */
#include "vu/tamble/containers/ContainerClasses.hpp"

#include "vu/tamble/containers/AudioDependentContainer.hpp"
#include "vu/tamble/containers/TambleMasterContainer.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::containers {

void registerContainerClasses(platform::ClassRegistry& registry) {
    registry.define<TambleMasterContainer>("vu.tamble.containers.TambleMasterContainer")
        .base("orvo.vellix.containers.MasterContainer");
    registry.define<AudioDependentContainer>(library::Library::AUDIO_DEPENDENT_CONTAINER)
        .base("orvo.vellix.display.components.ControllerWithPH");
}

}  // namespace vu::tamble::containers
