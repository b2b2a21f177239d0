#pragma once

#include <memory>

#include "orvo/display/behaviours/animation/AnimationRise.hpp"
#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "vu/tamble/containers/games/balloonsgame/Balloon.hpp"
#include "vu/tamble/containers/games/misc/Letter.hpp"

namespace vu::tamble::containers::games::balloonsgame {

// A balloon with a letter: one frame per letter glyph, each holding its Balloon. It grows in where it was
// placed and floats up and down around its rest line, each balloon by its own height; a wrong tap lets it
// sink a little, the right one bursts it, and the others fly up and away.
class LetterBalloon : public orvo::vellix::display::components::buttons::SimpleButton,
                      public virtual orvo::display::behaviours::interfaces::IAnimatable {
public:
    static constexpr double SINK = 100;           // px a wrong tap lowers the rest line
    static constexpr double SINK_SECONDS = 0.6;
    static constexpr double FLOAT_SPEED = 0.002;  // radians per millisecond of the application's time

    LetterBalloon();

    void animationInit() override;
    void animationTerminate() override;
    void burst();
    void setLetter(const std::shared_ptr<games::misc::Letter>& letter);
    const std::shared_ptr<games::misc::Letter>& letter() const { return _letter; }
    // At most once until the next reset.
    void loseHeight();
    void reset();

    double restLine() const { return defaultY; }
    double amplitude() const { return floatFactor; }
    bool hasLostHeight() const { return heightLost; }
    bool isFloating() const { return _floating; }
    const std::shared_ptr<Balloon>& getBalloon() const { return balloon; }
    void destroy() override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;

private:
    void initFloating();
    void stopFloating();
    void floatStep(platform::Event& event);
    // Where the floating puts the balloon `aheadMs` from now.
    double floatY(double aheadMs = 0) const;

    std::shared_ptr<orvo::display::behaviours::animation::AnimationRise> animation;
    std::shared_ptr<games::misc::Letter> _letter;
    double defaultY = 0;
    std::shared_ptr<Balloon> balloon;
    bool heightLost = false;
    int floatFactor;
    bool _floating = false;
};

}  // namespace vu::tamble::containers::games::balloonsgame
