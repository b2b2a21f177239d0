#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::display::components {

// The shared course components: animated clips, the sound, solution and return buttons, and the border.
void registerComponentClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::display::components
