#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games::mazegame {

// The maze game's classes, its enumerations, its node record and the checks on its artwork.
void registerMazeClasses(platform::ClassRegistry& r);

}  // namespace vu::tamble::containers::games::mazegame
