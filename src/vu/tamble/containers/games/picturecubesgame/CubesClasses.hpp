#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games::picturecubesgame {

// The picture cubes game with its cubes, bases and letter indicator, their enumerations, the round record
// and the checks of their artwork.
void registerPictureCubesClasses(platform::ClassRegistry& r);

}  // namespace vu::tamble::containers::games::picturecubesgame
