#pragma once

#include <memory>

#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/wheelgame/misc/WheelPicture.hpp"

namespace vu::tamble::containers::games::wheelgame {

// A picture riding the wheel: one frame per WheelPicture and a burst of balloons when it is found. A found
// label shrinks away; set back, it grows again.
class WheelLabel : public orvo::vellix::display::components::buttons::SimpleButton {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.wheelgame.WheelLabel";
    static constexpr double FADE_SECONDS = 0.6;

    WheelLabel();

    // Shows the picture; whether the label shows is left as it is.
    void setPicture(const std::shared_ptr<misc::WheelPicture>& picture);
    const std::shared_ptr<misc::WheelPicture>& picture() const { return _picture; }
    void playAnimation();
    bool isMatched() const { return _isMatched; }
    void setMatched(bool matched);
    void reset();
    void destroy() override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;

private:
    std::shared_ptr<misc::WheelPicture> _picture;
    bool _isMatched = false;
    std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace vu::tamble::containers::games::wheelgame
