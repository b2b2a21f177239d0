#pragma once

#include <memory>

#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/vellix/display/components/ComponentWithPH.hpp"
#include "vu/tamble/containers/games/misc/Letter.hpp"

namespace vu::tamble::containers::games::froglakegame {

// A fly carrying a letter: its frames are the 52 letter glyphs and its first clip, the fly itself, flies
// over the letter on every frame. While it swings it sways 200 px either side of where it was placed,
// counting frames, not the clock, so a freeze leaves it where it stopped.
class FlyWithLetter : public orvo::vellix::display::components::ComponentWithPH,
                      public virtual orvo::display::behaviours::interfaces::IAnimatable {
public:
    static constexpr double SWING = 200;
    static constexpr double SPEED = 0.0008;  // radians per millisecond of swing
    static constexpr double FADE_SECONDS = 0.8;
    static constexpr double GROWN = 1.5;

    FlyWithLetter();

    // Fades in and starts swinging.
    void animationInit() override;
    // Fades out (hidden at the end) and stops swinging.
    void animationTerminate() override;
    void startFloating();
    void stopFloating();
    // The fly flies off and its letter grows.
    void highlightLetter();
    // Size 1, swing time 0, back at its place; its opacity and visibility stay as they are.
    void reset();
    void setLetter(const std::shared_ptr<games::misc::Letter>& letter);
    const std::shared_ptr<games::misc::Letter>& letter() const { return _letter; }

    double homeX() const { return defaultX; }
    bool isSwinging() const { return _swinging; }
    const std::shared_ptr<platform::TimelineClip>& flyPicture() const { return fly; }
    void destroy() override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;

private:
    void swingStep(platform::Event& event);

    double defaultX = 0;
    std::shared_ptr<games::misc::Letter> _letter;
    std::shared_ptr<platform::TimelineClip> fly;
    double frameMS = 1000.0 / 24;
    int counter = 0;
    bool _swinging = false;
    std::shared_ptr<orvo::display::behaviours::animation::AnimationFade> animation;
};

}  // namespace vu::tamble::containers::games::froglakegame
