#include "vu/tamble/containers/AudioDependentContainer.hpp"

#include "orvo/events/MediaPlayerEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"

namespace vu::tamble::containers {

using orvo::events::MediaPlayerEvent;

void AudioDependentContainer::initWithComponents() {
    ControllerWithPH::initWithComponents();
    auto player = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(
        orvo::vellix::utils::AudioManager::audioPlayer.lock());
    // A type the player already follows for someone else drops this listener: then it never shows.
    if (player && !player->hasListenerRecord(MediaPlayerEvent::STARTED_PLAYING)) {
        player->addEventListener(MediaPlayerEvent::STARTED_PLAYING, sharedAs<AudioDependentContainer>(),
                                 &AudioDependentContainer::playerStarted);
        _player = player;
    }
    setVisible(false);
}

void AudioDependentContainer::playerStarted(platform::Event&) {
    stopListening();
    setVisible(true);
}

void AudioDependentContainer::stopListening() {
    // Only a listener of ours is taken off: the player keeps one per type for the whole page.
    if (auto player = _player.lock()) player->removeEventListener(MediaPlayerEvent::STARTED_PLAYING, this);
    _player.reset();
}

void AudioDependentContainer::destroy() {
    stopListening();
    ControllerWithPH::destroy();
}

}  // namespace vu::tamble::containers
