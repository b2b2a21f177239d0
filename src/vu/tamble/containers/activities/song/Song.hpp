#pragma once

#include <memory>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "platform/core/Scheduler.hpp"
#include "vu/tamble/containers/activities/PagePlayerFollower.hpp"
#include "vu/tamble/containers/activities/song/AnimatingSongMC.hpp"
#include "vu/tamble/containers/activities/song/MusicBox.hpp"

namespace vu::tamble::containers::activities::song {

// A song page: the music box and the theme animation move while the page audio player plays the song,
// freeze while it is paused and go back to rest when it stops. The theme fades in when the box's clip
// reaches its 61st frame. While the page lives, animated clips do not stop each other.
class Song : public orvo::vellix::display::components::ControllerWithPH {
public:
    static constexpr int THEME_FRAME_INDEX = 60;  // frame 61 of the box's clip
    static constexpr double SHOW_BOX_AFTER_MS = 100;

    void refresh() override;
    void destroy() override;

    const std::shared_ptr<MusicBox>& musicBox() const { return _musicBox; }
    const std::shared_ptr<AnimatingSongMC>& themeAnimation() const { return _themeAnimation; }
    bool isPaused() const { return _isPaused; }

protected:
    void initWithComponents() override;

private:
    void playerChange(PagePlayerFollower::State state);
    void initThemeAnimation();
    void reset();

    // Told of the player's start, pause and stop; nothing here samples its position.
    std::shared_ptr<PagePlayerFollower> follower;
    std::shared_ptr<MusicBox> _musicBox;
    std::shared_ptr<AnimatingSongMC> _themeAnimation;
    platform::TimerId showTimer = 0;
    bool _isPaused = false;
};

}  // namespace vu::tamble::containers::activities::song
