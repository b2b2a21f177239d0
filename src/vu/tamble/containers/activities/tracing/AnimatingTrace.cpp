#include "vu/tamble/containers/activities/tracing/AnimatingTrace.hpp"

namespace vu::tamble::containers::activities::tracing {

void AnimatingTrace::playAnimation(bool) {
    if (_hasAnimatedOnce) return;
    InteractiveAnimatingMC::playAnimation(false);
    _hasAnimatedOnce = true;
}

void AnimatingTrace::stopAnimation() {
    // Its sound plays on: only the writing jumps to its end (or back to the start if never written).
    if (mc) mc->gotoAndStop(_hasAnimatedOnce ? mc->totalFrames() : START_FRAME);
    _isAnimating = false;
}

void AnimatingTrace::refresh() {
    InteractiveAnimatingMC::refresh();
    _hasAnimatedOnce = false;
}

}  // namespace vu::tamble::containers::activities::tracing
