#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games::wheelgame {

// The wheel game's classes, its enumerations and the checks on its artwork.
void registerWheelClasses(platform::ClassRegistry& r);

}  // namespace vu::tamble::containers::games::wheelgame
