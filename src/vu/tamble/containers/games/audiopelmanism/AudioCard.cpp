#include "vu/tamble/containers/games/audiopelmanism/AudioCard.hpp"

#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/tween/Tween.hpp"

namespace vu::tamble::containers::games::audiopelmanism {

using orvo::vellix::utils::AudioManager;

AudioCard::AudioCard() {
    back = getFirstChildOfType<platform::Bitmap>();
    front = getLastChildOfType<platform::Bitmap>();
    for (const auto& child : children()) {
        auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(child);
        if (clip && !std::dynamic_pointer_cast<GamesAnimation>(child)) {
            content = clip;
            break;
        }
    }
    if (back) back->setSmoothing(true);
    if (front) front->setSmoothing(true);
    if (content) content->gotoAndStop(1);
    successAnim = getFirstChildOfType<GamesAnimation>();
    if (successAnim) {
        successAnim->setType(misc::SuccessAnimationType::MUSHROOMS());
        successAnim->stopAnimation();
    }
    setView(VIEW_BACK);
}

// The front and the picture lie over the back, so each view shows only its own face: at 180 degrees the
// card shows whichever is drawn, whatever side it is.
void AudioCard::setView(int view) {
    _view = view;
    if (back) back->setVisible(view == VIEW_BACK);
    if (front) front->setVisible(view == VIEW_FRONT);
    if (content) content->setVisible(view == VIEW_CONTENT);
    isMatched = view == VIEW_CONTENT;
}

void AudioCard::setId(int id) {
    Card::setId(id);
    if (content && id > 0 && id <= content->totalFrames()) content->gotoAndStop(id);
}

void AudioCard::halfOpen() {
    Card::halfOpen();
    setView(VIEW_FRONT);
}

void AudioCard::halfClosed() {
    Card::halfClosed();
    setView(VIEW_BACK);
}

void AudioCard::fullyOpen() {
    AudioManager::loadSound(wordSound(), true, true, false, false,
                            platform::guardedBy(sharedAs<AudioCard>(), [](AudioCard& card) { card.Card::fullyOpen(); }));
}

void AudioCard::indicateCorrect() {
    Card::indicateCorrect();
    setView(VIEW_CONTENT);
    if (successAnim) successAnim->startAnimation(nullptr, false);
}

void AudioCard::reset() {
    Card::reset();
    setView(VIEW_BACK);
    if (successAnim) successAnim->stopAnimation();
}

void AudioCard::destroy() {
    Card::destroy();
    back.reset();
    front.reset();
    content.reset();
    if (successAnim) successAnim->destroy();
    successAnim.reset();
    platform::Tween::killAll();
}

}  // namespace vu::tamble::containers::games::audiopelmanism
