/*
 * Shows a picture by jumping to the frame its value gives, and passes the success animation on to
 * a clip looked up once, on frame 1.
 */
#include "vu/tamble/containers/games/froglakegame/LakeLabel.hpp"

namespace vu::tamble::containers::games::froglakegame {

LakeLabel::LakeLabel() {
    gotoAndStop(1);
    successAnim = getFirstChildOfType<GamesAnimation>();
    setPointerEnabled(false);
    setVisible(false);
}

void LakeLabel::setPicture(const std::shared_ptr<misc::LakePicture>& picture) {
    _picture = picture;
    // Null keeps the frame shown before, yet the sign still becomes visible.
    if (picture) gotoAndStop(picture->value);
    setVisible(true);
}

void LakeLabel::playAnimation() {
    if (successAnim) successAnim->startAnimation();
}

void LakeLabel::destroy() {
    successAnim.reset();
    ComponentWithPH::destroy();
}

}  // namespace vu::tamble::containers::games::froglakegame
