#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::display::buttonbar {

// The course's bar with its buttons, its sub-menu button and the sub-menu's shortcuts.
void registerButtonBarClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::display::buttonbar
