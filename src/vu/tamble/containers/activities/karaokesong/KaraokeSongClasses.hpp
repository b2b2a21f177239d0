#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::activities::karaokesong {

// The karaoke song with its verses, sung lines and dot.
void registerKaraokeSongClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::activities::karaokesong
