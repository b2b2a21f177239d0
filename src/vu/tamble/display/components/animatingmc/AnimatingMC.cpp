/*
 * Drives one child clip through its frames and keeps _isAnimating in step with it. Initialisation
 * finds the clip and registers the component; plays then go through AnimatingMCManager, and a
 * one-time play ends by a frame action that pauses the clip. Frame actions and the delayed stop
 * are bound to the component by a guard. Reset and destroy clear both.
 */
#include "vu/tamble/display/components/animatingmc/AnimatingMC.hpp"

#include "orvo/display/behaviours/animation/AnimationNone.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"
#include "vu/tamble/utils/AnimatingMCManager.hpp"

namespace vu::tamble::display::components::animatingmc {

using utils::AnimatingMCManager;

// Starts with a behaviour that can be called at once; a subclass may swap in its own, as
// DictionaryItem does with a fade.
AnimatingMC::AnimatingMC()
    : animation(std::make_shared<orvo::display::behaviours::animation::AnimationNone>()) {}

void AnimatingMC::initWithComponents() {
    mc = getFirstChildOfType<platform::TimelineClip>();
    if (!mc) {
        // Content always gives one; without it the component stays a still picture.
        platform::Log::error("AnimatingMC " + name() + ": no animated clip among its children");
        // Leaves before the registration, with mc null, which the methods below test for.
        return;
    }
    mc->gotoAndStop(START_FRAME);
    _numFrames = mc->totalFrames();
    AnimatingMCManager::register_(sharedAs<AnimatingMC>());
}

std::function<void()> AnimatingMC::guarded(std::function<void(AnimatingMC&)> action) {
    return platform::guardedBy(sharedAs<AnimatingMC>(),
                               [action = std::move(action)](AnimatingMC& self) { action(self); });
}

void AnimatingMC::installLastFramePause() {
    // Frame actions count from zero but frames from one: in a clip of 30 frames the last is index
    // 29. The pause takes that index's single action, replacing a callback put there before.
    stopWhenAtFrame(_numFrames - 1);
}

void AnimatingMC::playAnimation(bool loop) {
    AnimatingMCManager::animationTakeOver(this);
    if (!mc) return;
    mc->gotoAndPlay(START_FRAME);
    _isAnimating = true;
    if (!loop) installLastFramePause();
}

void AnimatingMC::stopAnimation() {
    if (mc) mc->gotoAndStop(START_FRAME);
    _isAnimating = false;
}

void AnimatingMC::pauseAnimation() {
    if (mc) mc->stop();
    _isAnimating = false;
}

void AnimatingMC::continueAnimation(bool loop) {
    AnimatingMCManager::animationTakeOver(this);
    if (!mc) return;
    // Goes on from the frame where pauseAnimation() left the clip, where playAnimation() would
    // start again from frame 2.
    mc->play();
    _isAnimating = true;
    if (!loop) installLastFramePause();
}

void AnimatingMC::playAllClips(const std::shared_ptr<platform::TimelineClip>& clip) {
    // Null stands for the component's own clip; the recursion passes only clips it has found, so
    // it never falls back to mc.
    const auto target = clip ? clip : mc;
    if (!target) return;
    for (const auto& child : target->children())
        if (auto nested = std::dynamic_pointer_cast<platform::TimelineClip>(child)) playAllClips(nested);
    target->play();
}

void AnimatingMC::stopWhenAtFrame(int frameIndex) {
    if (mc) mc->addFrameScript(frameIndex, guarded([](AnimatingMC& self) { self.pauseAnimation(); }));
}

// Stores the callback as given, unlike stopWhenAtFrame(); one that touches a component needs its
// own guard, as in playSoundWhenAtFrame().
void AnimatingMC::addCallbackOnFrame(std::function<void()> callback, int frameIndex) {
    if (mc) mc->addFrameScript(frameIndex, std::move(callback));
}

void AnimatingMC::removeCallbacksOnFrame(int frameIndex) {
    if (mc) mc->addFrameScript(frameIndex, nullptr);
}

void AnimatingMC::clearFrameScripts() {
    for (int i = 0; i < _numFrames; ++i) removeCallbacksOnFrame(i);
}

void AnimatingMC::stopAfter(double ms) {
    // The identifier of an earlier call is overwritten, not cancelled.
    timeoutID = platform::Runtime::current().scheduler().after(
        ms, platform::guardedBy(sharedAs<AnimatingMC>(), [](AnimatingMC& self) { self.stopAnimation(); }));
}

void AnimatingMC::cancelTimeout() {
    // An identifier of 0 means nothing is pending. Without a runtime the identifier is just
    // cleared.
    if (timeoutID != 0 && platform::Runtime::exists())
        platform::Runtime::current().scheduler().cancel(timeoutID);
    timeoutID = 0;
}

// Also drops the callbacks that callers put on frames, so they have to be added again after a
// refresh.
void AnimatingMC::reset() {
    cancelTimeout();
    clearFrameScripts();
    if (mc) mc->gotoAndStop(START_FRAME);
    _isAnimating = false;
    if (animation) animation->reset();
}

void AnimatingMC::refresh() {
    ControllerWithPH::refresh();
    reset();
}

void AnimatingMC::destroy() {
    // Needs mc, so it comes before the clip is released; removeCallbacksOnFrame() does nothing
    // without one.
    clearFrameScripts();
    cancelTimeout();
    mc.reset();
    animation.reset();
    _isAnimating = false;
    AnimatingMCManager::unregister(this);
    ControllerWithPH::destroy();
}

void AnimatingMC::animationInit() {
    if (animation) animation->animateIn();
}

void AnimatingMC::animationTerminate() {
    if (animation) animation->animateOut();
}

}  // namespace vu::tamble::display::components::animatingmc
