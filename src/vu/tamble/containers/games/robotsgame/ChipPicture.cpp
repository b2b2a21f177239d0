/*
 * Shows a round's picture by moving to the frame numbered by its type, and plays the stars on
 * request.
 */
#include "vu/tamble/containers/games/robotsgame/ChipPicture.hpp"

namespace vu::tamble::containers::games::robotsgame {

ChipPicture::ChipPicture() {
    gotoAndStop(1);
    // Looked up once, after the move to the first frame. Without such a child the pointer stays
    // null and playAnimation does nothing.
    successAnim = getFirstChildOfType<GamesAnimation>();
    if (successAnim) successAnim->setType(games::misc::SuccessAnimationType::STARS());
    setVisible(false);
}

void ChipPicture::setPictureType(const std::shared_ptr<ChipPictureType>& type) {
    _pictureType = type;
    if (type) gotoAndStop(type->value);
    setVisible(true);
}

void ChipPicture::playAnimation() {
    if (successAnim) successAnim->startAnimation();
}

void ChipPicture::destroy() {
    successAnim.reset();
    SimpleButton::destroy();
}

}  // namespace vu::tamble::containers::games::robotsgame
