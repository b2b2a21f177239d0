#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.hpp"
#include "vu/tamble/display/components/buttons/SoundButton.hpp"
#include "vu/tamble/containers/games/Game.hpp"
#include "vu/tamble/containers/games/toysboxgame/MagnifyingGlass.hpp"
#include "vu/tamble/containers/games/toysboxgame/Toy.hpp"
#include "vu/tamble/containers/games/toysboxgame/misc/ToyBoxRoundProps.hpp"

namespace vu::tamble::containers::games::toysboxgame {

// A box full of toys. Each round's clue says what to find; one tap sends the magnifying glass to a toy for a
// closer look, a double tap chooses it. A right toy rises glowing, says its word, bursts with stars and
// fades away; once every right toy of the round is found the next round begins.
class ToyBoxGame : public Game {
public:
    static constexpr const char* MUSIC = "musicToyBox.mp3";
    static constexpr const char* INFO =
        "Listen and tap once to look at the items better. Then tap twice to select it.";
    static constexpr double FADE_IN_STAGGER = 0.2;
    static constexpr double ROUND_STEP_AFTER = 3;  // from the stars to the toy's fading out
    static constexpr double SEARCH_AGAIN_AFTER = 1;

    ToyBoxGame();

    void setToysDepth(std::vector<std::shared_ptr<misc::ToyType>> depth) { _toysDepth = std::move(depth); }
    void setRoundsProps(std::vector<platform::Record> records);
    void reset() override;
    void destroy() override;

    const std::vector<misc::ToyBoxRoundProps>& rounds() const { return _roundsProps; }
    size_t roundNo() const { return _roundNo; }
    const std::vector<std::shared_ptr<Toy>>& getToys() const { return toys; }
    const std::shared_ptr<MagnifyingGlass>& getGlass() const { return magnifyingGlass; }
    const std::shared_ptr<vu::tamble::display::components::buttons::SoundButton>& getSoundButton() const {
        return soundButton;
    }

protected:
    void initWithComponents() override;
    void initGame() override;

private:
    void arrangeToys();
    void showToys();
    void startRound();
    void toyCheckRequest(const std::shared_ptr<Toy>& toy);
    void toySelected(const std::shared_ptr<Toy>& toy);
    void toyAnimation(const std::shared_ptr<Toy>& toy);
    void finishRound(const std::shared_ptr<Toy>& toy);
    void audioRequest();
    void enableInteraction();
    void disableInteraction();

    std::vector<std::shared_ptr<Toy>> toys;
    std::shared_ptr<vu::tamble::display::components::buttons::SoundButton> soundButton;
    std::shared_ptr<MagnifyingGlass> magnifyingGlass;
    std::vector<std::shared_ptr<misc::ToyType>> _toysDepth;
    std::vector<misc::ToyBoxRoundProps> _roundsProps;
    std::shared_ptr<Toy> selectedToy;
    size_t _roundNo = 0;
    size_t roundToysFound = 0;
};

}  // namespace vu::tamble::containers::games::toysboxgame
