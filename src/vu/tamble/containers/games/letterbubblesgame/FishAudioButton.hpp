#pragma once

#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"

namespace vu::tamble::containers::games::letterbubblesgame {

// The fish that says the round's sound again when tapped: a plain button with its library look.
class FishAudioButton : public orvo::vellix::display::components::buttons::SimpleButton {};

}  // namespace vu::tamble::containers::games::letterbubblesgame
