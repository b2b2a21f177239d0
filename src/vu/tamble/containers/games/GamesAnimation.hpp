#pragma once

#include <memory>

#include "orvo/display/core/CoreMC.hpp"
#include "vu/tamble/containers/games/misc/SuccessAnimationType.hpp"

namespace vu::tamble::containers::games {

// The burst a game piece shows when it is found: one frame per kind, each holding its particle clips.
// Hidden until started; it hides itself 1.5 s after a start.
class GamesAnimation : public orvo::display::core::CoreMC {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.GamesAnimation";
    static constexpr const char* SOUND = "successAnimation.mp3";
    static constexpr double SECONDS = 1.5;

    GamesAnimation();

    // An empty kind keeps the one set before.
    void setType(const std::shared_ptr<misc::SuccessAnimationType>& type);
    void startAnimation(const std::shared_ptr<misc::SuccessAnimationType>& type = nullptr, bool withSound = true);
    void stopAnimation();
};

}  // namespace vu::tamble::containers::games
