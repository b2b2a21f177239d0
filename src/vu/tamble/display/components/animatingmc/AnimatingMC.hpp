#pragma once

#include <functional>
#include <memory>

#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/display/behaviours/interfaces/IAnimationBehaviour.hpp"
#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "platform/core/Scheduler.hpp"

namespace vu::tamble::display::components::animatingmc {

// A controller whose first clip child is an animation resting on frame 2: a play runs it from frame 2 to
// its last frame and halts there (unless it loops); a stop sends it back to frame 2. Only one registered
// clip plays at a time (AnimatingMCManager). Frame actions name zero-based frame indexes of the clip; one
// action per index, a later one replacing it.
class AnimatingMC : public orvo::vellix::display::components::ControllerWithPH,
                    public virtual orvo::display::behaviours::interfaces::IAnimatable {
public:
    static constexpr int START_FRAME = 2;

    AnimatingMC();

    virtual void playAnimation(bool loop = false);
    virtual void stopAnimation();
    virtual void pauseAnimation();
    virtual void continueAnimation(bool loop = false);
    // Plays the clip and, depth first, every clip nested in it; the animating flag stays as it is.
    void playAllClips(const std::shared_ptr<platform::TimelineClip>& clip = nullptr);

    void stopWhenAtFrame(int frameIndex);
    void addCallbackOnFrame(std::function<void()> callback, int frameIndex);
    void removeCallbacksOnFrame(int frameIndex);
    void stopAfter(double ms);

    virtual void reset();
    void refresh() override;
    void destroy() override;

    void animationInit() override;
    void animationTerminate() override;

    int numFrames() const { return _numFrames; }
    bool isAnimating() const { return _isAnimating; }
    void setAnimationBehaviour(
        std::shared_ptr<orvo::display::behaviours::interfaces::IAnimationBehaviour> a) {
        animation = std::move(a);
    }
    // The animated child; null before initialisation and after destroy.
    const std::shared_ptr<platform::TimelineClip>& clip() const { return mc; }

protected:
    void initWithComponents() override;
    void clearFrameScripts();
    // Cancels the one pending delayed call (the latest one asked for).
    void cancelTimeout();
    // A frame action that does nothing once this clip is gone.
    std::function<void()> guarded(std::function<void(AnimatingMC&)> action);

    std::shared_ptr<platform::TimelineClip> mc;
    std::shared_ptr<orvo::display::behaviours::interfaces::IAnimationBehaviour> animation;
    platform::TimerId timeoutID = 0;
    int _numFrames = 0;
    bool _isAnimating = false;

private:
    void installLastFramePause();
};

}  // namespace vu::tamble::display::components::animatingmc
