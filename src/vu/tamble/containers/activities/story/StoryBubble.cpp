/*
 * Runs a karaoke reading against the position of the bubble's own sound. narrationStart loads the
 * sound and starts the follower, which reads its clock from the audio manager; the sound's
 * completion callback pauses the follower and sends COMPLETE. Stopping clears the highlights
 * instead and sends nothing.
 */
#include "vu/tamble/containers/activities/story/StoryBubble.hpp"

#include "orvo/events/ComponentEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Weak.hpp"
#include "platform/input/PointerEvent.hpp"

namespace vu::tamble::containers::activities::story {

using orvo::vellix::utils::AudioManager;

StoryBubble::StoryBubble() {
    setPointerChildren(false);
}

void StoryBubble::initWithComponents() {
    // Its own narration is its clock, started and stopped by the bubble, not by the page audio player.
    takeItemsAndFollow([weak = weakAs<StoryBubble>()] {
        // The weak reference keeps the clock from holding the bubble alive; once the bubble is
        // gone the position reads 0.
        auto self = weak.lock();
        return self ? int(AudioManager::getPositionOfSound(self->_audio)) : 0;
    });
    // Starts out deaf to taps until its owner activates it.
    deactivate();
}

void StoryBubble::activate() {
    CoreMC::activate();
    setHandCursor(true);
    addEventListener(platform::PointerEvent::CLICK, sharedAs<StoryBubble>(), &StoryBubble::clicked);
}

void StoryBubble::deactivate() {
    CoreMC::deactivate();
    setHandCursor(false);
    removeEventListener(platform::PointerEvent::CLICK, this);
}

void StoryBubble::clicked(platform::Event&) {
    // SELECTED goes out before the sound starts, so a listener such as StoryPart can silence the
    // other bubbles first.
    dispatchEvent(orvo::events::ComponentEvent(orvo::events::ComponentEvent::SELECTED));
    narrationStart();
}

void StoryBubble::narrationStart() {
    AudioManager::loadSound(
        _audio, true, true, false, false,
        platform::guardedBy(sharedAs<StoryBubble>(), [](StoryBubble& self) { self.narrationComplete(); }));
    if (follower) follower->start();
}

void StoryBubble::narrationComplete() {
    // The last samples' highlights stay as they are.
    if (follower) follower->pause();
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void StoryBubble::narrationStop() {
    AudioManager::stop(_audio);
    // Without a follower nobody else would clear the highlights, so the look is reset directly.
    if (follower)
        follower->stop();
    else
        resetLook();
}

void StoryBubble::refresh() {
    KaraokeController::refresh();
    AudioManager::stop(_audio);
    narrationStop();
    // Unlike initialisation, a refresh leaves the bubble tappable.
    activate();
}

void StoryBubble::destroy() {
    AudioManager::stop(_audio);
    KaraokeController::destroy();
}

}  // namespace vu::tamble::containers::activities::story
