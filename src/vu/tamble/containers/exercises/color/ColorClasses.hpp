#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::exercises::color {

// The colouring exercises, their palette, its buttons and the colourable areas.
void registerColorClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::exercises::color
