#pragma once

#include "vu/tamble/display/components/animatingmc/AnimatingMC.hpp"

namespace vu::tamble::containers::activities::song {

// The theme animation of a song page: it loops while the song plays and fades in over two seconds once the
// music box has opened; the song page resets it, so its own refresh does nothing.
class AnimatingSongMC : public display::components::animatingmc::AnimatingMC {
public:
    static constexpr double FADE_SECONDS = 2.0;

    void pauseAnimation() override;
    // Always loops, whatever it is asked.
    void continueAnimation(bool loop = false) override;
    void refresh() override;

protected:
    void initWithComponents() override;
};

}  // namespace vu::tamble::containers::activities::song
