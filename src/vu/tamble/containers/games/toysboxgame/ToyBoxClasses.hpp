#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games::toysboxgame {

// The toy box with its toys and glass, the toy kinds, the round record and the checks of its artwork.
void registerToyBoxClasses(platform::ClassRegistry& r);

}  // namespace vu::tamble::containers::games::toysboxgame
