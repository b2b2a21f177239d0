#pragma once

#include <memory>
#include <string>

#include "orvo/display/behaviours/animation/AnimationRise.hpp"
#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "platform/display/TextField.hpp"

namespace vu::tamble::containers::games::robotsgame {

// A hovering robot with a letter on its screen. Each frame is one robot look with its own screen; the
// light on top (its first clip, on every look) pulses with the hover. It grows in where it was placed and
// flies up and away when another robot was the right one.
class LetterRobot : public orvo::vellix::display::components::buttons::SimpleButton,
                    public virtual orvo::display::behaviours::interfaces::IAnimatable {
public:
    static constexpr double HOVER = 10;  // px either side of its place

    LetterRobot();

    void animationInit() override;
    void animationTerminate() override;
    // Shows look `frame` and takes its screen.
    void setFrame(int frame);
    void setLetter(const std::string& letter);
    const std::string& letter() const { return _letter; }
    void indicateCorrect();
    // Hover off, back at its place at size and opacity 0, no glow.
    void reset();

    double hoverFactor() const { return floatFactor; }
    double homeY() const { return defaultY; }
    bool isHovering() const { return _hovering; }
    const std::shared_ptr<platform::TextField>& screen() const { return letterField; }
    const std::shared_ptr<platform::TimelineClip>& getLight() const { return light; }
    void destroy() override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;

private:
    void initFloating();
    void stopFloating();
    void hoverStep(platform::Event& event);

    std::shared_ptr<orvo::display::behaviours::animation::AnimationRise> animation;
    double defaultY = 0;
    std::shared_ptr<platform::TextField> letterField;
    std::string _letter;
    double floatFactor;
    bool _hovering = false;
    std::shared_ptr<platform::TimelineClip> light;
};

}  // namespace vu::tamble::containers::games::robotsgame
