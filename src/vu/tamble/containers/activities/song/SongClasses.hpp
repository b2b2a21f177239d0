#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::activities::song {

// Song pages: the song controller with its music box and theme animation, two animated clips.
void registerSongClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::activities::song
