#pragma once

#include <memory>

#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/FrogState.hpp"

namespace vu::tamble::containers::games::froglakegame {

// The frog on its lily pad: its frame is its state. Eating and missing each play their animation (the
// first clip on that frame) with their sound, then the frog sits again; it never wakes itself up for
// taps, the game does.
class Frog : public orvo::vellix::display::components::buttons::SimpleButton {
public:
    static constexpr const char* EAT_SOUND = "eatFly.mp3";
    static constexpr const char* MISS_SOUND = "failPad.mp3";

    Frog();

    // The same state again changes nothing.
    void setState(const std::shared_ptr<misc::FrogState>& state);
    const std::shared_ptr<misc::FrogState>& state() const { return _state; }
    // How long the animation of the frame shown lasts, in seconds (0 without one).
    double animationSeconds() const;
    void destroy() override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;

private:
    std::shared_ptr<misc::FrogState> _state;
};

}  // namespace vu::tamble::containers::games::froglakegame
