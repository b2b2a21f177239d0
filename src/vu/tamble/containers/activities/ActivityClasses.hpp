#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::activities {

// Every activity, one line per folder: letter presentations and writing, karaoke readings and songs, song
// pages and stories.
void registerActivityClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::activities
