#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/robotsgame/ChipPicture.hpp"
#include "vu/tamble/containers/games/robotsgame/LetterRobot.hpp"
#include "vu/tamble/containers/games/robotsgame/misc/RobotsRoundProps.hpp"

namespace vu::tamble::containers::games::robotsgame {

// The robots: the chip shows a picture and says its word; the child taps the robot whose screen shows the
// picture's letter. It glows, the others fly away, the letter and the word are heard and the chip bursts
// with stars before the next round.
class RobotsGame : public Game {
public:
    static constexpr const char* MUSIC = "musicPuzzleGame.mp3";
    static constexpr const char* INFO = "Select the letter that matches the picture.";
    static constexpr double STARS_AFTER = 2;    // from the right tap to the chip's stars
    static constexpr double ROUND_AFTER = 2.5;  // from the stars to the next round

    RobotsGame();

    void setRoundsProps(std::vector<platform::Record> records);
    void reset() override;
    void destroy() override;

    const std::vector<misc::RobotsRoundProps>& rounds() const { return _roundsProps; }
    size_t roundNo() const { return _roundNo; }
    const std::vector<std::shared_ptr<LetterRobot>>& getRobots() const { return robots; }
    const std::shared_ptr<ChipPicture>& getChip() const { return chip; }

protected:
    void initWithComponents() override;
    void initGame() override;

private:
    void startRound();
    void robotSelected(size_t index);
    void chipAnimation();
    void playPictureSound();
    void finishRound();
    void enableInteraction();
    void disableInteraction();
    size_t robotsInPlay() const;

    std::vector<std::shared_ptr<LetterRobot>> robots;
    std::shared_ptr<ChipPicture> chip;
    size_t _roundNo = 0;
    std::vector<misc::RobotsRoundProps> _roundsProps;
    bool shortRoundLogged = false;
};

}  // namespace vu::tamble::containers::games::robotsgame
