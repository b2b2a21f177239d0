#pragma once

#include "orvo/display/core/CoreMC.hpp"

namespace vu::tamble::containers::games {

// The picture shown after a game's last round. It answers taps from the moment it is made, with
// "btnClicked", so the game needs no activation to hear the child ask for another go.
class WellDone : public orvo::display::core::CoreMC {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.WellDone";

    WellDone();
};

}  // namespace vu::tamble::containers::games
