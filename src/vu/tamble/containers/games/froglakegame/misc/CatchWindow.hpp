#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "vu/tamble/containers/games/misc/Letter.hpp"

namespace vu::tamble::containers::games::froglakegame::misc {

// The stretch in front of the frog's mouth where a tap catches a fly, in the game's coordinates: from
// 20 px left of the frog's x to 90 px right of it, neither end included. It is fixed when the game is set
// up, so the frog's art puts its mouth at its x + 35.
struct CatchWindow {
    double from = 0;
    double to = 0;

    static CatchWindow inFrontOf(double frogX) { return {frogX + 50 - 70, frogX + 50 + 40}; }
    bool holds(double x) const { return x > from && x < to; }
};

// The fly a tap catches: the first, in the order given (each as its x and its letter), that stands inside
// the window with the round's first right letter or, when the round names more, its second one. Later
// right letters never count. -1 when the tap catches nothing.
int caughtFly(const CatchWindow& window,
              const std::vector<std::pair<double, std::shared_ptr<games::misc::Letter>>>& flies,
              const std::vector<std::shared_ptr<games::misc::Letter>>& correctLetters);

}  // namespace vu::tamble::containers::games::froglakegame::misc
