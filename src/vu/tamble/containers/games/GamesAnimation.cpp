/*
 * Shows a success burst by moving to the frame of its kind, replaying the clips there and hiding
 * again after a delay. The constructor leaves it hidden and stopped on the STARS frame, which a
 * start without a kind keeps unless setType has chosen another.
 */
#include "vu/tamble/containers/games/GamesAnimation.hpp"

#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games {

using orvo::vellix::utils::AudioManager;

GamesAnimation::GamesAnimation() {
    setVisible(false);
    setType(misc::SuccessAnimationType::STARS());
    // Hidden particles need not tick; a start restarts them from frame 1.
    stopWithNested();
}

void GamesAnimation::setType(const std::shared_ptr<misc::SuccessAnimationType>& type) {
    if (!type) return;
    gotoAndStop(type->value);
}

void GamesAnimation::startAnimation(const std::shared_ptr<misc::SuccessAnimationType>& type, bool withSound) {
    // The frame must be chosen before the children are walked, since the clips to restart are the
    // ones on that frame.
    setType(type);
    if (withSound) AudioManager::loadSound(SOUND, true, true, true);
    setVisible(true);
    for (const auto& child : children())
        if (auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(child)) clip->gotoAndPlay(1);
    platform::Tween::delayedCall(
        SECONDS, platform::guardedBy(sharedAs<GamesAnimation>(), [](GamesAnimation& self) { self.stopAnimation(); }));
}

void GamesAnimation::stopAnimation() {
    setVisible(false);
    stopWithNested();
}

}  // namespace vu::tamble::containers::games
