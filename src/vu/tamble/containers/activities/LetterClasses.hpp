#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::activities {

// The letter presentation with its letters, pictures and labels, and the writing of letters.
void registerLetterClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::activities
