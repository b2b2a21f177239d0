#pragma once

#include <memory>

#include "orvo/vellix/containers/games/cardgame/CardGame.hpp"
#include "vu/tamble/containers/games/InfoButton.hpp"
#include "vu/tamble/containers/games/WellDone.hpp"

namespace vu::tamble::containers::games::audiopelmanism {

// Pairs by ear: each card says its word when turned, and a found pair shows its picture. The instruction
// panel lies over the cards without locking them; the music starts when it is tapped away. Three seconds
// after the last pair the well-done picture cheers, and a tap on it deals again.
class AudioPelmanism : public orvo::vellix::containers::games::cardgame::CardGame {
public:
    static constexpr const char* INFO = "Tap, listen and match!";
    static constexpr const char* MUSIC = "musicPelmanism.mp3";
    static constexpr const char* PAIR = "successAnimation.mp3";
    static constexpr const char* WRONG = "audioPelmanismWrong.mp3";
    static constexpr const char* CHEER = "cheer.mp3";
    static constexpr double WELL_DONE_AFTER = 3;

    AudioPelmanism();

    void reset() override;
    void destroy() override;

    const std::shared_ptr<InfoButton>& getInfoButton() const { return infoButton; }
    const std::shared_ptr<WellDone>& getWellDone() const { return wellDone; }

protected:
    void initWithComponents() override;
    void checkMatch() override;

private:
    void infoClosed();
    void showWellDone();
    void wellDoneClicked();

    std::shared_ptr<WellDone> wellDone;
    std::shared_ptr<InfoButton> infoButton;
};

}  // namespace vu::tamble::containers::games::audiopelmanism
