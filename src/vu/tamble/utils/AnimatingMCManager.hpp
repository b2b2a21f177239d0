#pragma once

#include <memory>
#include <vector>

namespace vu::tamble::display::components::animatingmc {
class AnimatingMC;
}

namespace vu::tamble::utils {

// The registry of animated clips: starting one sends every other back to its rest frame, so only one
// plays at a time, unless simultaneous animations are allowed (a song page, the wheel game).
class AnimatingMCManager {
public:
    using AnimatingMC = display::components::animatingmc::AnimatingMC;

    AnimatingMCManager() = delete;

    static inline bool allowSimultaneousAnimations = false;

    // Appends the clip unless it is listed. (`register` is a C++ keyword.)
    static void register_(const std::shared_ptr<AnimatingMC>& clip);
    static void unregister(const AnimatingMC* clip);
    // Stops every other listed clip, in list order, whether it plays or not.
    static void animationTakeOver(const AnimatingMC* clip);

    static size_t count();
    // Empty list, flag down: the start state, for tests.
    static void reset();

private:
    static inline std::vector<std::weak_ptr<AnimatingMC>> clips;
};

}  // namespace vu::tamble::utils
