#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/picturecubesgame/CubePieces.hpp"
#include "vu/tamble/containers/games/picturecubesgame/misc/PictureCubeRoundProps.hpp"

namespace vu::tamble::containers::games::picturecubesgame {

// Four picture cubes to sort onto two bases by the letter heard: a selected cube glows and says its word,
// with every tap locked for a second; a right cube tapped onto a base glides there and the letter bursts
// with stars. With both right cubes placed, the letter and the two words are heard and the next round
// begins.
class PictureCubesGame : public Game {
public:
    static constexpr const char* MUSIC = "musicFrogLakeGame.mp3";
    static constexpr const char* INFO = "Listen and tap the correct pictures to match them to the sound.";
    static constexpr double DROP_STAGGER = 0.2;
    static constexpr double SELECTION_LOCK = 1;
    static constexpr double GLIDE = 0.4;
    static constexpr double CLOSING_AFTER = 1.5;

    PictureCubesGame();

    void setRoundsProps(std::vector<platform::Record> records);
    void reset() override;
    void destroy() override;

    const std::vector<misc::PictureCubeRoundProps>& rounds() const { return _roundsProps; }
    size_t roundNo() const { return _roundNo; }
    const std::vector<std::shared_ptr<PictureCube>>& getCubes() const { return cubes; }
    const std::vector<std::shared_ptr<CubeBase>>& getBases() const { return bases; }
    const std::shared_ptr<CubesLetterIndicator>& getIndicator() const { return letter; }

protected:
    void initWithComponents() override;
    void initGame() override;

private:
    void startRound();
    void cubeSelected(const std::shared_ptr<PictureCube>& cube, bool selected);
    void baseSelected(const std::shared_ptr<CubeBase>& base);
    void startAudios();
    void playCubesSounds();
    void finishRound();
    void enableInteraction();
    void disableInteraction();

    std::vector<std::shared_ptr<PictureCube>> cubes;
    std::vector<std::shared_ptr<CubeBase>> bases;
    std::shared_ptr<CubesLetterIndicator> letter;
    std::shared_ptr<PictureCube> currentSelectedCube;
    std::vector<std::shared_ptr<PictureCube>> cubesFound;
    std::vector<std::shared_ptr<PictureCube>> placed;  // this round's, kept for the lock
    std::vector<std::shared_ptr<CubeBase>> filled;
    size_t _roundNo = 0;
    std::vector<misc::PictureCubeRoundProps> _roundsProps;
};

}  // namespace vu::tamble::containers::games::picturecubesgame
