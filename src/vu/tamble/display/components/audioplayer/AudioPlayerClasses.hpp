#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::display::components::audioplayer {

// The page audio player and its controls, and the page rule of the components that follow it.
void registerAudioPlayerClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::display::components::audioplayer
