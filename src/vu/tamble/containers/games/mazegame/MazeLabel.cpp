/*
 * Displays a picture by frame number and fades once matched; reset clears only the match, so the
 * picture stays until setPicture replaces it.
 */
#include "vu/tamble/containers/games/mazegame/MazeLabel.hpp"

namespace vu::tamble::containers::games::mazegame {

MazeLabel::MazeLabel() {
    // Fetched once and kept for later frames; every use tests for null, so a label without the
    // animation still works.
    successAnim = getFirstChildOfType<GamesAnimation>();
    if (successAnim) successAnim->setType(games::misc::SuccessAnimationType::FLOWERS());
    gotoAndStop(1);
    setVisible(false);
}

void MazeLabel::setPicture(const std::shared_ptr<misc::MazePicture>& picture) {
    _picture = picture;
    if (picture) gotoAndStop(picture->value);
    setVisible(true);
}

void MazeLabel::playAnimation() {
    if (successAnim) successAnim->startAnimation();
}

void MazeLabel::setMatched(bool matched) {
    _isMatched = matched;
    setAlpha(matched ? MATCHED_ALPHA : 1);
}

void MazeLabel::reset() {
    setMatched(false);
}

void MazeLabel::destroy() {
    successAnim.reset();
    SimpleButton::destroy();
}

}  // namespace vu::tamble::containers::games::mazegame
