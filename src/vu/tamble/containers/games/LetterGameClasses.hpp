#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games {

// The letter games, each with its pieces, enumerations, round records and the checks of its artwork.
void registerFrogLakeClasses(platform::ClassRegistry& r);
void registerRobotsClasses(platform::ClassRegistry& r);
void registerBalloonsClasses(platform::ClassRegistry& r);
void registerLetterBubblesClasses(platform::ClassRegistry& r);

}  // namespace vu::tamble::containers::games
