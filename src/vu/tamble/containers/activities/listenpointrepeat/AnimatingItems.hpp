#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"

namespace vu::tamble::containers::activities::listenpointrepeat {

// The three kinds of item a letter presentation shows. Each hides itself when it is set up and differs
// only in how it comes in and what follows.

// Falls 100 px into its place in 2 s with a bounce, fading in.
class AnimatingLetter : public display::components::animatingmc::InteractiveAnimatingMC {
protected:
    void initWithComponents() override;
};

// Grows from nothing to its placed scale in 1 s, then plays its own animation once (every time it has
// grown, a refresh that cuts the growth short included).
class AnimatingImage : public display::components::animatingmc::InteractiveAnimatingMC {
protected:
    void initWithComponents() override;

private:
    void grown(platform::Event& event);
};

// Fades in over 1.5 s and then says its word. It listens for the end of the fade only while a fade it
// started runs: a reset ends that fade (with its end notice, so the word is asked for) and then stops
// listening.
class AnimatingLabel : public display::components::animatingmc::InteractiveAnimatingMC {
public:
    void animationInit() override;
    void reset() override;

protected:
    void initWithComponents() override;

private:
    void shown(platform::Event& event);
    platform::ListenerId _shownListener = 0;
};

}  // namespace vu::tamble::containers::activities::listenpointrepeat
