#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"
#include "platform/display/Geometry.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"

namespace vu::tamble::containers::games::puzzlematch {

// A picture piece: a tap toggles its selection (a green glow) and reports "updated" with the new state,
// unless it is matched; every tap also reports "btnClicked". It remembers the place it was laid out in.
class PuzzlePiece : public orvo::vellix::display::components::buttons::ButtonWithContent {
public:
    bool isMatched = false;

    void select();
    void deselect();
    bool isSelected() const { return _isSelected; }
    void playSound();
    void handleStars(bool on);
    void setSound(std::string sound) { _sound = std::move(sound); }
    const std::string& sound() const { return _sound; }
    platform::Point position() const { return _position; }
    void setPosition(platform::Point p) { _position = p; }
    void reset();
    void destroy() override;

    const std::shared_ptr<GamesAnimation>& getSuccessAnim() const { return successAnim; }

protected:
    void initWithStage(platform::Event* event = nullptr) override;
    void mouseClick(platform::Event& event) override;

private:
    bool _isSelected = false;
    platform::Point _position;
    std::string _sound;
    std::shared_ptr<GamesAnimation> successAnim;
};

// The letter picture: a tap says the letter.
class PuzzleLetter : public orvo::vellix::display::components::buttons::ButtonWithContent {
public:
    void setSound(std::string sound) { _sound = std::move(sound); }

protected:
    void mouseClick(platform::Event& event) override;

private:
    std::string _sound;
};

// The board the right pieces are brought to; it only reports taps.
class PuzzlePiecesBase : public orvo::vellix::display::components::buttons::ButtonWithContent {};

}  // namespace vu::tamble::containers::games::puzzlematch
