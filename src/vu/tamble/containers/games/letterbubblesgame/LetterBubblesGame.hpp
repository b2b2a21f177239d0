#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/letterbubblesgame/FishAudioButton.hpp"
#include "vu/tamble/containers/games/letterbubblesgame/LetterBubble.hpp"
#include "vu/tamble/containers/games/misc/LettersGameRoundProps.hpp"

namespace vu::tamble::containers::games::letterbubblesgame {

// The letter bubbles: bubbles with letters pop up while a letter sound is heard; once it has been heard to
// its end the child taps the bubble with that letter. A wrong bubble glows red, the right one green, and
// its letter is heard before the next round.
class LetterBubblesGame : public Game {
public:
    static constexpr const char* MUSIC = "musicBubblesGame.mp3";
    static constexpr const char* INFO = "Listen and tap to select the correct letter.";
    static constexpr const char* WRONG_SOUND = "letterBubblesWrong.mp3";
    static constexpr const char* CORRECT_SOUND = "letterBubblesCorrect.mp3";
    static constexpr double STAGGER = 0.2;

    LetterBubblesGame();

    void setRoundsProps(std::vector<platform::Record> records);
    void reset() override;
    void destroy() override;

    const std::vector<games::misc::LettersGameRoundProps>& rounds() const { return _roundsProps; }
    size_t roundNo() const { return _roundNo; }
    const std::vector<std::shared_ptr<LetterBubble>>& getBubbles() const { return letters; }
    const std::shared_ptr<FishAudioButton>& getAudioButton() const { return audioButton; }

protected:
    void initWithComponents() override;
    void initGame() override;

private:
    void startRound();
    void showLetter(size_t index);
    void letterSelected(size_t index);
    void playLetterSound();
    void audioRequest();
    void finishRound();
    void enableInteraction();
    void disableInteraction();
    size_t bubblesInPlay() const;

    std::vector<std::shared_ptr<LetterBubble>> letters;
    std::shared_ptr<FishAudioButton> audioButton;
    size_t _roundNo = 0;
    std::vector<games::misc::LettersGameRoundProps> _roundsProps;
    bool shortRoundLogged = false;
};

}  // namespace vu::tamble::containers::games::letterbubblesgame
