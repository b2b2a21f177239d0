#include "vu/tamble/containers/activities/song/Song.hpp"

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/events/MediaPlayerEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"
#include "vu/tamble/utils/AnimatingMCManager.hpp"

namespace vu::tamble::containers::activities::song {

using orvo::events::MediaPlayerEvent;
using utils::AnimatingMCManager;

namespace {
const char* const PLAYER_EVENTS[] = {MediaPlayerEvent::STARTED_PLAYING, MediaPlayerEvent::PAUSED,
                                     MediaPlayerEvent::STOPPED_PLAYING};
}

void Song::initWithComponents() {
    // The box and the theme play together; without this, starting one would stop the other.
    AnimatingMCManager::allowSimultaneousAnimations = true;
    _musicBox = getFirstChildOfType<MusicBox>();
    if (_musicBox)
        _musicBox->addCallbackOnFrame(
            platform::guardedBy(sharedAs<Song>(), [](Song& self) { self.initThemeAnimation(); }),
            THEME_FRAME_INDEX);
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend() && !_themeAnimation; ++it)
        _themeAnimation = std::dynamic_pointer_cast<AnimatingSongMC>(*it);
    audioPlayer = orvo::vellix::utils::AudioManager::audioPlayer.lock();
    listenToPlayer(true);
    showTimer = platform::Runtime::current().scheduler().after(
        SHOW_BOX_AFTER_MS, platform::guardedBy(sharedAs<Song>(), [](Song& self) {
            self.showTimer = 0;
            if (self._musicBox) self._musicBox->animationInit();
        }));
}

void Song::listenToPlayer(bool on) {
    auto player = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(audioPlayer);
    if (!player) return;
    for (const char* type : PLAYER_EVENTS) {
        if (on)
            player->addEventListener(type, sharedAs<Song>(), &Song::audioPlayerChange);
        else
            player->removeEventListener(type, this);
    }
}

void Song::audioPlayerChange(platform::Event& event) {
    const std::string& type = event.type();
    if (type == MediaPlayerEvent::STARTED_PLAYING) {
        if (_isPaused) {
            if (_musicBox) _musicBox->continueAnimation(true);
            if (_themeAnimation) _themeAnimation->continueAnimation(true);
        } else {
            if (_musicBox) _musicBox->playAnimation(true);
            if (_themeAnimation) _themeAnimation->playAnimation(true);
        }
        _isPaused = false;
    } else if (type == MediaPlayerEvent::PAUSED) {
        _isPaused = true;
        if (_musicBox) _musicBox->pauseAnimation();
        if (_themeAnimation) _themeAnimation->pauseAnimation();
    } else if (type == MediaPlayerEvent::STOPPED_PLAYING) {
        _isPaused = false;
        reset();
    }
}

void Song::initThemeAnimation() {
    if (_themeAnimation) _themeAnimation->animationInit();
}

void Song::reset() {
    if (_musicBox) _musicBox->stopAnimation();
    if (_themeAnimation) {
        _themeAnimation->stopAnimation();
        _themeAnimation->animationTerminate();
    }
}

void Song::refresh() {
    ControllerWithPH::refresh();
    _isPaused = false;
    reset();
}

void Song::destroy() {
    listenToPlayer(false);
    if (showTimer != 0 && platform::Runtime::exists())
        platform::Runtime::current().scheduler().cancel(showTimer);
    showTimer = 0;
    audioPlayer.reset();
    _musicBox.reset();
    _themeAnimation.reset();
    AnimatingMCManager::allowSimultaneousAnimations = false;
    ControllerWithPH::destroy();
}

}  // namespace vu::tamble::containers::activities::song
