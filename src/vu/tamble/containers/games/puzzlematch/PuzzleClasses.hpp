#pragma once

#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games::puzzlematch {

// The puzzle match with its pieces, board, letter and row of matched pieces.
void registerPuzzleMatchClasses(platform::ClassRegistry& r);

}  // namespace vu::tamble::containers::games::puzzlematch
