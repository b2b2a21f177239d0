#pragma once

#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"

namespace vu::tamble::containers::activities::tracing {

// A letter that writes itself stroke by stroke on its first tap and from then on rests written: later
// taps only say its sound. Another clip taking over while it writes sends it to the written letter.
class AnimatingTrace : public display::components::animatingmc::InteractiveAnimatingMC {
public:
    void playAnimation(bool loop = false) override;
    void stopAnimation() override;
    void refresh() override;

    bool hasAnimatedOnce() const { return _hasAnimatedOnce; }

private:
    bool _hasAnimatedOnce = false;
};

}  // namespace vu::tamble::containers::activities::tracing
