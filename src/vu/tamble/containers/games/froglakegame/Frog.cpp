/*
 * Turns a state into a frame, a sound and a timed return to rest. Each state but the resting one
 * switches taps off and books the way back for when its clip has run; the return to rest leaves
 * taps off until a caller activates the frog.
 */
#include "vu/tamble/containers/games/froglakegame/Frog.hpp"

#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/FrameTime.hpp"

namespace vu::tamble::containers::games::froglakegame {

using misc::FrogState;
using orvo::vellix::utils::AudioManager;

Frog::Frog() {
    gotoAndStop(FrogState::DEFAULT()->value);
}

void Frog::initWithStage(platform::Event* event) {
    SimpleButton::initWithStage(event);
    setState(FrogState::DEFAULT());
}

void Frog::setState(const std::shared_ptr<FrogState>& state) {
    // The first call, from initWithStage, gets past this because no state is held yet.
    if (!state || state == _state) return;
    _state = state;
    gotoAndStop(state->value);
    if (state == FrogState::DEFAULT()) return;
    deactivate();
    // Heard over the game's own sounds: the word of the round may still be playing.
    AudioManager::loadSound(state == FrogState::CORRECT() ? EAT_SOUND : MISS_SOUND, false);
    // Timed after the frame change, since animationSeconds measures the clip on the frame now
    // shown: 36 frames at 24 a second give 1.5 seconds.
    platform::Tween::delayedCall(animationSeconds(), platform::guardedBy(sharedAs<Frog>(), [](Frog& self) {
                                     self.setState(FrogState::DEFAULT());
                                 }));
}

double Frog::animationSeconds() const {
    auto animation = getFirstChildOfType<platform::TimelineClip>();
    return animation ? animation->totalFrames() / misc::frameRate(*this) : 0;
}

void Frog::destroy() {
    platform::Tween::killAll();
    SimpleButton::destroy();
}

}  // namespace vu::tamble::containers::games::froglakegame
