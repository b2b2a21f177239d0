#include "vu/tamble/containers/games/balloonsgame/Balloon.hpp"

#include "platform/tween/Easing.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::balloonsgame {

using platform::Tween;

Balloon::Balloon() {
    balloon = getFirstChildOfType<platform::Shape>();
    pieces = getFirstChildOfType<platform::TimelineClip>();
    reset();
}

void Balloon::reset() {
    if (balloon) balloon->setVisible(true);
    if (!pieces) return;
    Tween::killTweensOf(pieces);
    pieces->setVisible(false);
    pieces->setScaleX(0);
    pieces->setScaleY(0);
    pieces->setAlpha(1);
    pieces->gotoAndStop(1);
}

void Balloon::burst() {
    if (balloon) balloon->setVisible(false);
    if (!pieces) return;
    pieces->setVisible(true);
    pieces->gotoAndPlay(1);
    // An easy start keeps the pieces bright while they fly out.
    Tween::to(pieces, BURST_SECONDS, {{"scaleX", BURST_SCALE}, {"scaleY", BURST_SCALE}, {"alpha", 0}},
              {.ease = platform::Easing::quadOut});
}

void Balloon::destroy() {
    Tween::killAll();
    balloon.reset();
    pieces.reset();
    CoreMC::destroy();
}

}  // namespace vu::tamble::containers::games::balloonsgame
