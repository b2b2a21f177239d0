#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/froglakegame/FlyWithLetter.hpp"
#include "vu/tamble/containers/games/froglakegame/Frog.hpp"
#include "vu/tamble/containers/games/froglakegame/LakeLabel.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/CatchWindow.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/FrogGameRoundProps.hpp"
#include "vu/tamble/display/components/buttons/SoundButton.hpp"

namespace vu::tamble::containers::games::froglakegame {

// The frog lake: flies carrying letters swing past the frog, the sign shows a picture and its word is
// heard; the child taps the frog while a fly with the picture's letter is in front of its mouth. A catch
// plays the letter and the word and bursts stars on the sign; a miss freezes the flies for a moment.
class FrogLakeGame : public Game {
public:
    static constexpr const char* MUSIC = "musicFrogLakeGame.mp3";
    static constexpr const char* INFO = "Listen, read and tap the frog to catch the correct letter!";
    static constexpr double FLY_STAGGER = 0.8;  // seconds between two flies coming in
    static constexpr int EAT_FRAMES = 18;       // from the catch to the letter growing
    static constexpr int FREEZE_FRAMES = 78;    // how long a miss holds the flies
    static constexpr double AFTER_STARS = 1.6;  // from the stars to the next round

    FrogLakeGame();

    void setRoundsProps(std::vector<platform::Record> records);
    void reset() override;
    void destroy() override;

    const std::vector<misc::FrogGameRoundProps>& rounds() const { return _roundsProps; }
    size_t roundNo() const { return _roundNo; }
    const std::shared_ptr<Frog>& getFrog() const { return frog; }
    const std::shared_ptr<LakeLabel>& getLabel() const { return label; }
    const std::shared_ptr<display::components::buttons::SoundButton>& getSoundButton() const {
        return soundButton;
    }
    const std::vector<std::shared_ptr<FlyWithLetter>>& getFlies() const { return flies; }
    const misc::CatchWindow& catchWindow() const { return targetRange; }

protected:
    void initWithComponents() override;
    void initGame() override;

private:
    void startRound();
    void showFly(size_t index);
    void frogClicked(platform::Event& event);
    void startFlies();
    void stopFlies();
    void flyEaten(const std::shared_ptr<FlyWithLetter>& fly);
    void playRoundSound();
    void labelAnimation();
    void finishRound();
    void audioRequest(platform::Event& event);
    void enableInteraction();
    void disableInteraction();
    // The flies that take part this round: one per letter, as many as there are.
    size_t fliesInPlay() const;
    double framesToSeconds(int frames) const;

    std::shared_ptr<Frog> frog;
    std::shared_ptr<LakeLabel> label;
    std::vector<std::shared_ptr<FlyWithLetter>> flies;
    std::shared_ptr<display::components::buttons::SoundButton> soundButton;
    size_t _roundNo = 0;
    std::vector<misc::FrogGameRoundProps> _roundsProps;
    misc::CatchWindow targetRange;
    bool shortRoundLogged = false;
};

}  // namespace vu::tamble::containers::games::froglakegame
