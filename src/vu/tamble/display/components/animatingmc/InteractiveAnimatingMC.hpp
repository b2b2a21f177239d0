#pragma once

#include <string>

#include "vu/tamble/display/components/animatingmc/AnimatingMC.hpp"

namespace vu::tamble::display::components::animatingmc {

// An animated clip a child taps: the tap plays the animation once from frame 2 and, when the content gave
// it a sound, plays that sound (a local sound of the movie, every other sound stopping first). Tappable
// from the moment its children are in.
class InteractiveAnimatingMC : public AnimatingMC {
public:
    bool animateOnClick = true;

    void setSound(std::string sound);
    const std::string& sound() const { return _sound; }

    void playSound();
    void stopSound();
    void playSoundWhenAtFrame(int frameIndex);
    void playSoundAfter(double ms);

    void activate() override;
    void deactivate() override;
    void stopAnimation() override;
    void refresh() override;
    void destroy() override;

protected:
    void initWithComponents() override;
    virtual void clicked(platform::Event& event);

    bool _playSoundOnClick = false;
    std::string _sound;
};

}  // namespace vu::tamble::display::components::animatingmc
