/*
 * Picks the one fly a tap catches in a single pass in list order, comparing letters by pointer, so
 * a match means the very same Letter object.
 */
#include "vu/tamble/containers/games/froglakegame/misc/CatchWindow.hpp"

namespace vu::tamble::containers::games::froglakegame::misc {

int caughtFly(const CatchWindow& window,
              const std::vector<std::pair<double, std::shared_ptr<games::misc::Letter>>>& flies,
              const std::vector<std::shared_ptr<games::misc::Letter>>& correctLetters) {
    if (correctLetters.empty()) return -1;
    const auto& first = correctLetters[0];
    const auto second = correctLetters.size() > 1 ? correctLetters[1] : nullptr;
    for (size_t i = 0; i < flies.size(); ++i) {
        const auto& [x, letter] = flies[i];
        // With the frog at x 400 the window is 380 to 490: a fly at 380 is passed over, one at 381
        // counts.
        if (!letter || !window.holds(x)) continue;
        if (letter == first || (second && letter == second)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace vu::tamble::containers::games::froglakegame::misc
