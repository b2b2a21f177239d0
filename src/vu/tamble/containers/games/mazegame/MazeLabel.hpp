#pragma once

#include <memory>

#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/mazegame/misc/MazePicture.hpp"

namespace vu::tamble::containers::games::mazegame {

// A picture beside the maze that the child taps: one frame per MazePicture, hidden until it has one, and a
// burst of flowers when it is found. A found label stays pale.
class MazeLabel : public orvo::vellix::display::components::buttons::SimpleButton {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.mazegame.MazeLabel";
    static constexpr double MATCHED_ALPHA = 0.6;

    MazeLabel();

    // Shows the picture and the label.
    void setPicture(const std::shared_ptr<misc::MazePicture>& picture);
    const std::shared_ptr<misc::MazePicture>& picture() const { return _picture; }
    void playAnimation();
    bool isMatched() const { return _isMatched; }
    void setMatched(bool matched);
    void reset();
    void destroy() override;

private:
    std::shared_ptr<misc::MazePicture> _picture;
    bool _isMatched = false;
    std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace vu::tamble::containers::games::mazegame
