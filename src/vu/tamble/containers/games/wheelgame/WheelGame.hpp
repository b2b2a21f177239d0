#pragma once

#include <memory>
#include <vector>

#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/wheelgame/Iguana.hpp"
#include "vu/tamble/containers/games/wheelgame/Wheel.hpp"
#include "vu/tamble/display/components/buttons/SoundButton.hpp"

namespace vu::tamble::containers::games::wheelgame {

// Twelve pictures ride a turning wheel. Each round a word is heard and the iguana drops its first letter;
// the child taps the word's picture as it goes by, it bursts into balloons and shrinks away, and the wheel,
// the dog's juggling and the replay button rest until the next round two seconds later.
class WheelGame : public Game {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.wheelgame.WheelGame";
    static constexpr const char* MUSIC = "musicPuzzleGame.mp3";
    static constexpr const char* DEFAULT_INFO = "Listen, look and tap on the correct picture.";
    static constexpr int REPLAY_FRAME = 2;
    static constexpr double ROUND_END_DELAY = 2;

    WheelGame();

    void setWheelPictures(std::vector<std::shared_ptr<misc::WheelPicture>> pictures) {
        *_wheelPictures = std::move(pictures);
    }
    void reset() override;
    void destroy() override;

    const std::shared_ptr<Wheel>& getWheel() const { return wheel; }
    const std::shared_ptr<Iguana>& getIguana() const { return iguana; }
    const std::shared_ptr<DogJuggler>& getDog() const { return dog; }
    const std::shared_ptr<display::components::buttons::SoundButton>& getSoundButton() const { return soundButton; }
    // The picture asked for now; null once every round is played.
    std::shared_ptr<misc::WheelPicture> currentPicture() const;
    int round() const { return roundNo; }

protected:
    void initWithComponents() override;
    void initGame() override;

private:
    void startRound();
    void playWord();
    void pictureFound(platform::Event& event);
    void endRound();

    std::shared_ptr<DogJuggler> dog;
    std::shared_ptr<Iguana> iguana;
    std::shared_ptr<Wheel> wheel;
    std::shared_ptr<display::components::buttons::SoundButton> soundButton;
    // One list with the wheel: its deal and then the rounds' order.
    Wheel::Pictures _wheelPictures = std::make_shared<std::vector<std::shared_ptr<misc::WheelPicture>>>();
    int roundNo = 0;
};

}  // namespace vu::tamble::containers::games::wheelgame
