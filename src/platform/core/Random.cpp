#include "platform/core/Random.hpp"

namespace platform {

double Random::next() {
    // 53 random bits give every double in [0, 1) on the grid 2^-53, never 1 itself.
    return static_cast<double>(_engine() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace platform
