#pragma once

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/interfaces/ILibraryComponent.hpp"

namespace vu::tamble::display::components::misc {

// The frame drawn over every content page: artwork only, with nothing to do. Its middle is open, so taps
// reach the page beneath it.
class Border : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::ILibraryComponent {};

}  // namespace vu::tamble::display::components::misc
