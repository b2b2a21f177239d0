#pragma once

#include <array>
#include <memory>
#include <vector>

#include "orvo/vellix/display/buttonbar/ButtonBar.hpp"

namespace vu::tamble::display::components::audioplayer {
class TambleAudioPlayer;
}

namespace vu::tamble::display::buttonbar {

namespace buttons {
class ButtonBarNaviButton;
class SubMenuButton;
}  // namespace buttons

// The course's bar: the framework bar with an eighth button that opens and closes the page audio player,
// a sub-menu that raises the whole bar by 80 px to uncover four shortcuts (Games, Songs, Letter Sounds,
// Picture Dictionary), and buttons that scale in and out. It holds the one audio player of the run, made
// with the bar and its child exactly while the shown movie has page audio.
//
// A stop of every tween (games and the dictionary make them) never leaves it half-way: afterwards the bar,
// its sub-menu, its buttons and the player go on to where their own state says. A movie's buttons take
// no tap in its first TAP_GUARD_MS, so a child's double tap on "next" moves one movie on, not two.
class TambleButtonBar : public orvo::vellix::display::buttonbar::ButtonBar {
public:
    static constexpr double Y_DEFAULT = 645;
    static constexpr double Y_SUBMENU = 565;
    static constexpr double SUBMENU_TIME = 0.4;
    static constexpr double TAP_GUARD_MS = 250;
    static constexpr std::array<const char*, 4> NAVI_BUTTONS_PATHS = {"{Games}", "{Songs}", "{Letter Sounds}",
                                                                      "{Picture Dictionary}"};
    static constexpr const char* AUDIO_PLAYER_CLASS =
        "vu.tamble.display.components.audioplayer.TambleAudioPlayer";

    TambleButtonBar();

    // The base choice, plus the audio-player button when the movie lists page sounds; applied at once.
    std::vector<int> setupWithSWF(
        const std::shared_ptr<orvo::vellix::interfaces::IExternalSWF>& swf) override;

    const std::shared_ptr<components::audioplayer::TambleAudioPlayer>& getAudioPlayer() const {
        return audioPlayer;
    }
    bool isSubMenuVisible() const { return subMenuVisible; }
    const std::shared_ptr<buttons::SubMenuButton>& getSubMenuButton() const { return subMenuButton; }
    const std::vector<std::shared_ptr<buttons::ButtonBarNaviButton>>& getNaviButtons() const {
        return naviButtons;
    }

protected:
    // Hooks the bar in after every stop of all tweens.
    void initWithStage(platform::Event* event = nullptr) override;
    void initButtons() override;
    void activateButton(size_t position) override;
    void deactivateButton(size_t position) override;
    void buttonInteraction(platform::Event& event) override;

private:
    void toggleSubMenu(platform::Event& event);
    void naviButtonClicked(const buttons::ButtonBarNaviButton* button);
    void setSubMenuVisibility(bool visible);
    void setBarButtonsVisibility(bool visible);
    void toggleAudioPlayer();
    void standWhereStateSays();

    std::shared_ptr<buttons::SubMenuButton> subMenuButton;
    bool subMenuVisible = false;
    std::vector<std::shared_ptr<buttons::ButtonBarNaviButton>> naviButtons;
    std::shared_ptr<components::audioplayer::TambleAudioPlayer> audioPlayer;
    std::vector<bool> buttonShown;  // by position: whether the bar shows that button now
    double movieShownAtMs = -TAP_GUARD_MS;
};

}  // namespace vu::tamble::display::buttonbar
