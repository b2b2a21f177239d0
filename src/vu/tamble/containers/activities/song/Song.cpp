/*
 * Turns the page player's state changes into calls on two clips found among the children, the box
 * and the theme. The box is shown by a short timer, and a callback on one of its frames brings in
 * the theme, so the theme depends on the box having played that far. The _isPaused flag decides
 * whether a PLAYING state resumes the clips or starts them. Either clip may be absent, and the
 * calls on it are then skipped.
 */
#include "vu/tamble/containers/activities/song/Song.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"
#include "vu/tamble/utils/AnimatingMCManager.hpp"

namespace vu::tamble::containers::activities::song {

using utils::AnimatingMCManager;
using State = PagePlayerFollower::State;

void Song::initWithComponents() {
    // The box and the theme play together; without this, starting one would stop the other.
    AnimatingMCManager::allowSimultaneousAnimations = true;
    _musicBox = getFirstChildOfType<MusicBox>();
    // Attached before the theme is looked up, which is fine because the callback reads
    // _themeAnimation only when it runs.
    if (_musicBox)
        _musicBox->addCallbackOnFrame(
            platform::guardedBy(sharedAs<Song>(), [](Song& self) { self.initThemeAnimation(); }),
            THEME_FRAME_INDEX);
    const auto& kids = children();
    // Searches from the end, so with two theme clips the later child is taken.
    for (auto it = kids.rbegin(); it != kids.rend() && !_themeAnimation; ++it)
        _themeAnimation = std::dynamic_pointer_cast<AnimatingSongMC>(*it);
    follower = PagePlayerFollower::create(
        {}, nullptr,
        platform::guardedBy(sharedAs<Song>(), [](Song& self, State state) { self.playerChange(state); }));
    follower->followPagePlayer();
    showTimer = platform::Runtime::current().scheduler().after(
        SHOW_BOX_AFTER_MS, platform::guardedBy(sharedAs<Song>(), [](Song& self) {
            self.showTimer = 0;
            if (self._musicBox) self._musicBox->animationInit();
        }));
}

void Song::playerChange(State state) {
    if (state == State::PLAYING) {
        // PLAYING after PAUSED continues from where the clips froze; after a stop or refresh the
        // flag is false and they are started with playAnimation.
        if (_isPaused) {
            if (_musicBox) _musicBox->continueAnimation(true);
            if (_themeAnimation) _themeAnimation->continueAnimation(true);
        } else {
            if (_musicBox) _musicBox->playAnimation(true);
            if (_themeAnimation) _themeAnimation->playAnimation(true);
        }
        _isPaused = false;
    } else if (state == State::PAUSED) {
        _isPaused = true;
        if (_musicBox) _musicBox->pauseAnimation();
        if (_themeAnimation) _themeAnimation->pauseAnimation();
    } else {
        _isPaused = false;
        reset();
    }
}

void Song::initThemeAnimation() {
    if (_themeAnimation) _themeAnimation->animationInit();
}

// The box is only stopped, while the theme is also terminated and needs initThemeAnimation, run
// from the box's frame callback, to be set up again.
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

// The follower goes first, so no state change arrives while the clips are being released. The
// timer is cancelled only if it is pending and the runtime still exists.
void Song::destroy() {
    if (follower) follower->stopFollowing();
    follower.reset();
    if (showTimer != 0 && platform::Runtime::exists())
        platform::Runtime::current().scheduler().cancel(showTimer);
    showTimer = 0;
    _musicBox.reset();
    _themeAnimation.reset();
    AnimatingMCManager::allowSimultaneousAnimations = false;
    ControllerWithPH::destroy();
}

}  // namespace vu::tamble::containers::activities::song
