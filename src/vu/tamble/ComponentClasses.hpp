#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble {

// The shared course components (animated clips, sound, solution and return buttons, the audio-dependent
// container) and the exercise base with its contracts.
void registerComponentClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble
