/*
 * Plays a clip up to its end and parks it there through a frame callback, leaving nested clips
 * running. Pausing halts the nested clips too, and resuming restarts them.
 */
#include "vu/tamble/containers/activities/song/MusicBox.hpp"

#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "platform/display/TimelineClip.hpp"

namespace vu::tamble::containers::activities::song {

using display::components::animatingmc::AnimatingMC;

void MusicBox::initWithComponents() {
    AnimatingMC::initWithComponents();
    setAnimationBehaviour(std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
        sharedAs<MusicBox>(), FADE_SECONDS));
    if (!mc) return;
    // The index counts from zero: in a clip of 120 frames, 119 is the last frame.
    addCallbackOnFrame(guarded([](AnimatingMC& self) { static_cast<MusicBox&>(self).stopButPlayNotes(); }),
                       _numFrames - 1);
}

void MusicBox::stopButPlayNotes() {
    // Only the box's own timeline stops; the notes nested in its held frame keep their own.
    if (mc) mc->gotoAndStop(_numFrames - 1);
}

void MusicBox::pauseAnimation() {
    AnimatingMC::pauseAnimation();
    if (mc) mc->stopWithNested();
}

void MusicBox::continueAnimation(bool loop) {
    playAllClips();
    if (!mc) return;
    // On the last frame the base call is skipped, so the animating flag is set here by hand.
    if (mc->currentFrame() < _numFrames)
        AnimatingMC::continueAnimation(loop);
    else
        _isAnimating = true;
}

void MusicBox::reset() {
    // A pending timeout must not act on a box already put to rest.
    cancelTimeout();
    if (mc) mc->gotoAndStop(START_FRAME);
    _isAnimating = false;
}

}  // namespace vu::tamble::containers::activities::song
