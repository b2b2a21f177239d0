#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::activities::karaoke {

// The karaoke reading with the timed item records its content writes.
void registerKaraokeClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::activities::karaoke
