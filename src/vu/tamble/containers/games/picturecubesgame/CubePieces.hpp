#pragma once

#include <memory>

#include "orvo/display/behaviours/animation/AnimationDrop.hpp"
#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "platform/display/Geometry.hpp"
#include "vu/tamble/containers/games/GamesAnimation.hpp"
#include "vu/tamble/containers/games/picturecubesgame/misc/CubeEnums.hpp"

namespace vu::tamble::containers::games::picturecubesgame {

// A picture cube: it drops in with a bounce, and a tap toggles its selection (a green glow, and its word
// when selected), reported as "updated" with the new state.
class PictureCube : public orvo::vellix::display::components::buttons::SimpleButton,
                    public virtual orvo::display::behaviours::interfaces::IAnimatable {
public:
    static constexpr double DROP = 0.8;

    PictureCube();

    void animationInit() override;
    void animationTerminate() override;
    void select();
    void deselect();
    bool isSelected() const { return _isSelected; }
    void setPicture(const std::shared_ptr<misc::CubePicture>& picture);
    const std::shared_ptr<misc::CubePicture>& picture() const { return _picture; }
    // Home again, then transparent 100 px above it.
    void reset();
    platform::Point home() const { return defaultPos; }
    void destroy() override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;
    void mouseClick(platform::Event& event) override;

private:
    std::shared_ptr<orvo::display::behaviours::animation::AnimationDrop> animation;
    std::shared_ptr<misc::CubePicture> _picture;
    platform::Point defaultPos;
    bool _isSelected = false;
};

// A base the right cubes go to; its two frames are the looks of the first and the second base.
class CubeBase : public orvo::vellix::display::components::buttons::SimpleButton {
public:
    CubeBase() { gotoAndStop(1); }
};

// The round's letter; a tap says it. It shows its last frame, a blank, until a letter is set.
class CubesLetterIndicator : public orvo::vellix::display::components::buttons::SimpleButton {
public:
    CubesLetterIndicator();

    void setLetter(const std::shared_ptr<misc::CubesLetter>& letter);
    const std::shared_ptr<misc::CubesLetter>& letter() const { return _letter; }
    void playAnimation();
    const std::shared_ptr<GamesAnimation>& getSuccessAnim() const { return successAnim; }
    void destroy() override;

protected:
    void mouseClick(platform::Event& event) override;

private:
    std::shared_ptr<misc::CubesLetter> _letter;
    std::shared_ptr<GamesAnimation> successAnim;
};

}  // namespace vu::tamble::containers::games::picturecubesgame
