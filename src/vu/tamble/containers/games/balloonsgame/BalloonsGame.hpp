#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/balloonsgame/LetterBalloon.hpp"
#include "vu/tamble/containers/games/misc/LettersGameRoundProps.hpp"
#include "vu/tamble/display/components/buttons/SoundButton.hpp"

namespace vu::tamble::containers::games::balloonsgame {

// The balloons: a letter sound is heard and three balloons with letters grow in and float; the child taps
// the one with the letter heard. A wrong one sinks a little, the right one bursts while the others fly
// away, and its letter is heard before the next round.
class BalloonsGame : public Game {
public:
    static constexpr const char* MUSIC = "musicBalloonsGame.mp3";
    static constexpr const char* INFO =
        "Listen and tap the correct balloon to match the sound with the correct letter!";
    static constexpr const char* WRONG_SOUND = "balloonsWrong.mp3";
    static constexpr const char* CORRECT_SOUND = "balloonsCorrect.mp3";
    static constexpr double STAGGER = 0.2;  // seconds between two balloons growing in

    BalloonsGame();

    void setRoundsProps(std::vector<platform::Record> records);
    void reset() override;
    void destroy() override;

    const std::vector<games::misc::LettersGameRoundProps>& rounds() const { return _roundsProps; }
    size_t roundNo() const { return _roundNo; }
    const std::vector<std::shared_ptr<LetterBalloon>>& getBalloons() const { return balloons; }
    const std::shared_ptr<display::components::buttons::SoundButton>& getSoundButton() const {
        return soundButton;
    }

protected:
    void initWithComponents() override;
    void initGame() override;

private:
    void startRound();
    void showBalloon(size_t index);
    void balloonSelected(size_t index);
    void playLetterSound();
    void audioRequest();
    void finishRound();
    void enableInteraction();
    void disableInteraction();
    size_t balloonsInPlay() const;

    std::vector<std::shared_ptr<LetterBalloon>> balloons;
    std::shared_ptr<display::components::buttons::SoundButton> soundButton;
    size_t _roundNo = 0;
    std::vector<games::misc::LettersGameRoundProps> _roundsProps;
    bool shortRoundLogged = false;
};

}  // namespace vu::tamble::containers::games::balloonsgame
