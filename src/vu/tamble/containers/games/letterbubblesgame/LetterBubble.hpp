#pragma once

#include <memory>

#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "vu/tamble/containers/games/misc/Letter.hpp"

namespace vu::tamble::containers::games::letterbubblesgame {

// A bubble with a letter: one frame per letter glyph. It pops up where it was placed and bobs up and down;
// a tap makes it glow green when right and red when wrong, for a second.
class LetterBubble : public orvo::vellix::display::components::buttons::SimpleButton,
                     public virtual orvo::display::behaviours::interfaces::IAnimatable {
public:
    static constexpr double FLOAT_SPEED = 0.002;  // radians per millisecond of the application's time
    static constexpr double GLOW_SECONDS = 1;

    LetterBubble();

    void animationInit() override;
    void animationTerminate() override;
    void indicateCorrect();
    void indicateWrong();
    void resetFilters();
    void setLetter(const std::shared_ptr<games::misc::Letter>& letter);
    const std::shared_ptr<games::misc::Letter>& letter() const { return _letter; }

    double restLine() const { return defaultY; }
    double amplitude() const { return floatFactor; }
    bool isFloating() const { return _floating; }
    void destroy() override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;

private:
    void initFloating();
    void stopFloating();
    void floatStep(platform::Event& event);
    void glow(const std::shared_ptr<const platform::GlowFilter>& filter);

    std::shared_ptr<orvo::display::behaviours::animation::AnimationScale> animation;
    std::shared_ptr<games::misc::Letter> _letter;
    double defaultY = 0;
    int floatFactor;
    bool _floating = false;
};

}  // namespace vu::tamble::containers::games::letterbubblesgame
