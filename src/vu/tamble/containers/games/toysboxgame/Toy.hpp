#pragma once

#include <memory>

#include "orvo/display/behaviours/animation/AnimationFade.hpp"
#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/toysboxgame/misc/ToyType.hpp"

namespace vu::tamble::containers::games::toysboxgame {

// A toy in the box, its picture placed by the content. One tap is reported ("btnClicked") once no second
// tap has come within the double-tap window; a second tap within it is a double tap ("btnDClicked") at once.
// It fades in and out, and rises with a glow when it is the one to find.
class Toy : public orvo::vellix::display::components::buttons::ButtonWithContent,
            public virtual orvo::display::behaviours::interfaces::IAnimatable {
public:
    static constexpr double DOUBLE_TAP_WINDOW = 0.2;
    static constexpr double FADE = 0.8;
    static constexpr double RISE = 200;
    static constexpr double RISE_SECONDS = 0.4;

    Toy();

    void setType(std::shared_ptr<misc::ToyType> type) { _type = std::move(type); }
    const std::shared_ptr<misc::ToyType>& type() const { return _type; }

    void animationInit() override;
    void animationTerminate() override;
    void highlight();
    // The glow goes and the stars burst over the picture, with their sound.
    void playAnimation();
    // A waiting first tap is forgotten: a toy that cannot answer must not turn a later tap into a double.
    void deactivate() override;
    // Home y, no glow, its own tweens stopped, no waiting tap; transparency and visibility stay.
    void reset();
    void destroy() override;

    bool waitingForSecondTap() const { return singleClick; }
    double homeY() const { return defaultY; }
    const std::shared_ptr<GamesAnimation>& getSuccessAnim() const { return successAnim; }

protected:
    void initWithStage(platform::Event* event = nullptr) override;
    void mouseClick(platform::Event& event) override;

private:
    void doubleClickTimeout();

    std::shared_ptr<orvo::display::behaviours::animation::AnimationFade> animation;
    std::shared_ptr<misc::ToyType> _type;
    std::shared_ptr<GamesAnimation> successAnim;
    bool singleClick = false;
    double defaultY = 0;
};

}  // namespace vu::tamble::containers::games::toysboxgame
