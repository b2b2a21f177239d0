#pragma once

#include <memory>

#include "orvo/display/core/CoreMC.hpp"
#include "platform/display/Shape.hpp"

namespace vu::tamble::containers::games::balloonsgame {

// The balloon itself inside a letter balloon: its body (the first plain drawing) and the pieces it bursts
// into (the first clip), hidden until it bursts.
class Balloon : public orvo::display::core::CoreMC {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.balloonsgame.Balloon";
    static constexpr double BURST_SECONDS = 1;
    static constexpr double BURST_SCALE = 1.5;

    Balloon();

    // Whole again: the body shown, the pieces hidden at size 0 and fully opaque.
    void reset();
    // The body goes; the pieces fly out, grow and fade.
    void burst();
    const std::shared_ptr<platform::Shape>& body() const { return balloon; }
    const std::shared_ptr<platform::TimelineClip>& getPieces() const { return pieces; }
    void destroy() override;

private:
    std::shared_ptr<platform::Shape> balloon;
    std::shared_ptr<platform::TimelineClip> pieces;
};

}  // namespace vu::tamble::containers::games::balloonsgame
