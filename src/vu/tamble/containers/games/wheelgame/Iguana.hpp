#pragma once

#include <memory>

#include "vu/tamble/containers/games/wheelgame/BouncingLetter.hpp"
#include "vu/tamble/display/components/animatingmc/AnimatingMC.hpp"

namespace vu::tamble::containers::games::wheelgame {

// The iguana that gives the hint: it animates once while the word's first letter drops above it, and again
// when the letter jumps for joy.
class Iguana : public display::components::animatingmc::AnimatingMC {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.wheelgame.Iguana";

    void dropLetter(const std::shared_ptr<misc::LetterType>& letter);
    void letterJump();
    void reset() override;
    void destroy() override;
    const std::shared_ptr<BouncingLetter>& getLetter() const { return letter; }

protected:
    // Placed as a plain piece, it takes its animation from its own artwork when it comes on the stage.
    void initWithStage(platform::Event* event = nullptr) override;

private:
    std::shared_ptr<BouncingLetter> letter;
};

// The dog that juggles while a round is open.
class DogJuggler : public display::components::animatingmc::AnimatingMC {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.wheelgame.DogJuggler";

    // Its animation, and every clip in it, so the juggled balls fly too.
    void playAnimation(bool loop = false) override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;
};

}  // namespace vu::tamble::containers::games::wheelgame
