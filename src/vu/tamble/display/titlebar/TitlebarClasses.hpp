#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::display::titlebar {

// The title bar that every content movie gets, and the quit screen it opens.
void registerTitlebarClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::display::titlebar
