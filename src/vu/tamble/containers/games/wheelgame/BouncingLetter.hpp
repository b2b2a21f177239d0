#pragma once

#include <functional>
#include <memory>

#include "orvo/display/core/CoreMC.hpp"
#include "vu/tamble/containers/games/wheelgame/misc/LetterType.hpp"

namespace vu::tamble::containers::games::wheelgame {

// The hint letter above the iguana: one frame per LetterType, glowing white. It falls into its place with
// a bounce, and jumps up and bounces back when the picture is found.
class BouncingLetter : public orvo::display::core::CoreMC {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.wheelgame.BouncingLetter";
    static constexpr double HEIGHT = 200;
    static constexpr double FALL_SECONDS = 1.5;
    static constexpr double RISE_SECONDS = 0.4;

    BouncingLetter();

    void setLetter(const std::shared_ptr<misc::LetterType>& letter);
    const std::shared_ptr<misc::LetterType>& letter() const { return _letter; }
    // Falls from `height` above its place; `done` runs when it lands, and again after each jump.
    void bounce(std::function<void()> done, double height = HEIGHT);
    void jump(double height = HEIGHT);
    // Its own tweens stop; it is back in its place, hidden.
    void reset();
    void destroy() override;
    double restY() const { return defaultY; }

protected:
    void initWithStage(platform::Event* event = nullptr) override;

private:
    void fall();

    std::shared_ptr<misc::LetterType> _letter;
    double defaultY = 0;
    std::function<void()> _callback;
};

}  // namespace vu::tamble::containers::games::wheelgame
