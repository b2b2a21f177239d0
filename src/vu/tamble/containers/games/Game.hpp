#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "vu/tamble/containers/games/InfoButton.hpp"
#include "vu/tamble/containers/games/WellDone.hpp"

namespace vu::tamble::containers::games {

// The frame of every round game: the instruction panel the child taps away before play, the looping
// game music, the well-done picture with its cheer after the last round, and a new game when that picture
// is tapped. Games keep no score and store nothing. A subclass names its music in its constructor,
// collects its pieces in initWithComponents and ends it with showInfo(); initGame starts its rounds
// (calling the base first, which starts the music); after the last round it calls finalizeGame.
class Game : public orvo::vellix::display::components::ControllerWithPH {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.Game";
    static constexpr const char* CHEER = "cheer.mp3";
    static constexpr const char* WRONG = "wrong.mp3";

    Game();

    void setCustomInfoText(std::string text) { _customInfoText = std::move(text); }
    // Stops every sound but the music; the subclass then starts again.
    virtual void reset();
    void destroy() override;

    const std::shared_ptr<InfoButton>& getInfoButton() const { return infoButton; }
    const std::shared_ptr<WellDone>& getWellDone() const { return wellDone; }
    const std::string& getBackgroundMusic() const { return backgroundMusic; }

protected:
    void enforceAbstractClasses() const override;

    // The panel's text: the content's own instruction, or the game's default when it gives none.
    void setInfoText(const std::string& defaultText);
    void showInfo();
    void hideInfo(platform::Event& event);
    virtual void initGame();
    void finalizeGame();
    virtual void wellDoneClicked(platform::Event& event);
    // "wrong.mp3", stopping every other sound but the music.
    static void playWrong();
    // A word of the content movie, stopping every other sound but the music.
    static void playLocal(const std::string& sound);

    std::shared_ptr<WellDone> wellDone;
    std::shared_ptr<InfoButton> infoButton;
    std::string backgroundMusic;
    std::string _customInfoText;
};

}  // namespace vu::tamble::containers::games
