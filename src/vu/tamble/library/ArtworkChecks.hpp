#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::library {

// Registers what the course's component classes look up in their library artwork (children by class and
// order, frames, text fields, registration points), so the content compiler refuses a library movie that
// would break those look-ups. Called by registerLibraryClasses.
void registerArtworkChecks(platform::ClassRegistry& registry);

}  // namespace vu::tamble::library
