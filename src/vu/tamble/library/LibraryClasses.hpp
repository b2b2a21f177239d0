#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::library {

// The component library's document class, every identifier as a constant content can write
// ("Library.TAP_SLOT"), and the artwork checks of the classes it makes.
void registerLibraryClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::library
