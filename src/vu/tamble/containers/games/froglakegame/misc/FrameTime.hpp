#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Stage.hpp"

namespace vu::tamble::containers::games::froglakegame::misc {

// The stage's frames per second as the object sees it; 24, the course's rate, while it is off the stage.
// The lake counts its waits and the flies their swing in frames of this rate.
inline double frameRate(const platform::DisplayObject& object) {
    auto stage = object.stage();
    const double rate = stage ? stage->frameRate() : 0;
    return rate > 0 ? rate : 24;
}

}  // namespace vu::tamble::containers::games::froglakegame::misc
