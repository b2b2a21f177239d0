#pragma once

#include "orvo/vellix/display/components/ComponentWithPH.hpp"

namespace vu::tamble::containers::activities::karaokesong {

// The bouncing dot: the library's picture about its origin, moved by its sung line.
class KaraokeDot : public orvo::vellix::display::components::ComponentWithPH {};

}  // namespace vu::tamble::containers::activities::karaokesong
