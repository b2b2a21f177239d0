/*
 * Handles taps on the pieces and on the letter. A piece changes its own selection state and glow,
 * then tells its listeners; it doesn't know whether it is right. The owner sets isMatched, after
 * which taps send only CLICKED.
 */
#include "vu/tamble/containers/games/puzzlematch/PuzzlePiece.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/events/ComponentEvent.hpp"
#include "orvo/utils/VisualUtil.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::puzzlematch {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::vellix::utils::AudioManager;

void PuzzlePiece::initWithStage(platform::Event* event) {
    ButtonWithContent::initWithStage(event);
    _position = platform::Point{x(), y()};
    // The animation is created once and kept if this runs again, while the remembered position is
    // taken anew each time.
    if (!successAnim) {
        successAnim = std::dynamic_pointer_cast<GamesAnimation>(
            platform::ClassRegistry::instance().create(GamesAnimation::CLASS_NAME));
        if (successAnim) addChild(successAnim);
    }
}

void PuzzlePiece::mouseClick(platform::Event&) {
    // Sent before the matched check, because the stack listens for CLICKED on pieces that are
    // already matched.
    dispatchEvent(ButtonEvent(ButtonEvent::CLICKED));
    if (isMatched) return;
    if (_isSelected) {
        deselect();
    } else {
        select();
    }
    // Built after the toggle, so it carries the new state: true for a first tap, false for a
    // second tap on the same piece.
    orvo::events::ComponentEvent e(orvo::events::ComponentEvent::UPDATED, platform::Value(_isSelected));
    dispatchEvent(e);
}

void PuzzlePiece::select() {
    _isSelected = true;
    setFilters({orvo::utils::VisualUtil::GREEN_GF});
}

void PuzzlePiece::deselect() {
    _isSelected = false;
    setFilters({});
}

void PuzzlePiece::playSound() {
    AudioManager::loadSound(_sound);
}

void PuzzlePiece::handleStars(bool on) {
    if (!successAnim) return;
    if (on) {
        // Adding it again brings the stars in front of the piece's other content.
        addChild(successAnim);
        successAnim->startAnimation();
    } else {
        successAnim->stopAnimation();
    }
}

// Clears state only; PuzzleMatch::shufflePieces is what moves the piece to a new place.
void PuzzlePiece::reset() {
    deselect();
    isMatched = false;
    handleStars(false);
}

void PuzzlePiece::destroy() {
    // A glide still running would go on moving a piece that is being taken down.
    platform::Tween::killTweensOf(*this);
    if (successAnim) successAnim->destroy();
    successAnim.reset();
    ButtonWithContent::destroy();
}

void PuzzleLetter::mouseClick(platform::Event&) {
    dispatchEvent(ButtonEvent(ButtonEvent::CLICKED));
    if (!_sound.empty()) AudioManager::loadSound(_sound);
}

}  // namespace vu::tamble::containers::games::puzzlematch
