#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games {

// The game base, the pieces every game shares (info panel, well-done picture, success bursts), the game
// enumerations and records, and each game with its pieces.
void registerGameClasses(platform::ClassRegistry& registry);

}  // namespace vu::tamble::containers::games
