#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::menus {

// The ten menus and their buttons.
void registerMenuClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::menus
