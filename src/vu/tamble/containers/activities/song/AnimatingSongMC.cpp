/*
 * Gives the song's theme clip its fade, and carries pause and resume down into the clips nested in
 * it, around the base class's own handling.
 */
#include "vu/tamble/containers/activities/song/AnimatingSongMC.hpp"

#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "platform/display/TimelineClip.hpp"

namespace vu::tamble::containers::activities::song {

using display::components::animatingmc::AnimatingMC;

void AnimatingSongMC::initWithComponents() {
    AnimatingMC::initWithComponents();
    setAnimationBehaviour(std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
        sharedAs<AnimatingSongMC>(), FADE_SECONDS));
}

void AnimatingSongMC::pauseAnimation() {
    AnimatingMC::pauseAnimation();
    if (mc) mc->stopWithNested();
}

// Nested clips are restarted first, undoing the stopWithNested of a pause.
void AnimatingSongMC::continueAnimation(bool) {
    playAllClips();
    AnimatingMC::continueAnimation(true);
}

// Goes past AnimatingMC straight to ControllerWithPH.
void AnimatingSongMC::refresh() {
    ControllerWithPH::refresh();
}

}  // namespace vu::tamble::containers::activities::song
