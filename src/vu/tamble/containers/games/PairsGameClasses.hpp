#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games {

// The pairs game by ear, its speaking card and the check of the card's artwork.
void registerAudioPelmanismClasses(platform::ClassRegistry& r);

}  // namespace vu::tamble::containers::games
