#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers {

// The master container that shows the content movies, and the container that waits for the page audio.
void registerContainerClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers
