#include "vu/tamble/containers/activities/karaokesong/KaraokeSongController.hpp"

#include <climits>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/events/MediaPlayerEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Runtime.hpp"

namespace vu::tamble::containers::activities::karaokesong {

using orvo::events::MediaPlayerEvent;

namespace {
const char* const PLAYER_EVENTS[] = {MediaPlayerEvent::STARTED_PLAYING, MediaPlayerEvent::PAUSED,
                                     MediaPlayerEvent::STOPPED_PLAYING};
}

void KaraokeSongController::initWithComponents() {
    collectChildrenToVector(_groups);
    hideGroups();
    if (!_groups.empty()) _groups.front()->setVisible(true);
    ticker = orvo::utils::Ticker::create(
        [weak = weakAs<KaraokeSongController>()] {
            if (auto self = weak.lock()) self->update();
        },
        _interval > 0 ? _interval : DEFAULT_INTERVAL_MS);
    audioPlayer = orvo::vellix::utils::AudioManager::audioPlayer.lock();
    listenToPlayer(true);
}

void KaraokeSongController::listenToPlayer(bool on) {
    auto player = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(audioPlayer);
    if (!player) return;
    for (const char* type : PLAYER_EVENTS) {
        if (on)
            player->addEventListener(type, sharedAs<KaraokeSongController>(),
                                     &KaraokeSongController::audioPlayerChange);
        else
            player->removeEventListener(type, this);
    }
}

void KaraokeSongController::audioPlayerChange(platform::Event& event) {
    if (!ticker) return;
    const std::string& type = event.type();
    if (type == MediaPlayerEvent::STARTED_PLAYING) {
        // A second start while following would run a second chain of samples beside the first.
        ticker->stop();
        ticker->start();
    } else if (type == MediaPlayerEvent::PAUSED) {
        ticker->stop();
    } else if (type == MediaPlayerEvent::STOPPED_PLAYING) {
        showRestingVerse();
        ticker->stop();
    }
}

void KaraokeSongController::showRestingVerse() {
    hideGroups();
    if (_groups.empty()) return;
    _groups.front()->hideGuides();
    _groups.front()->setVisible(true);
}

void KaraokeSongController::update() {
    if (!audioPlayer || !ticker) return;
    _lastSampleMs = platform::Runtime::current().msSinceStart();
    const int time = audioPlayer->progress();
    bool found = false;
    int nearestDistance = INT_MAX;
    std::shared_ptr<KaraokeGuidesGroup> nearest;
    for (const auto& group : _groups) {
        const utils::TimeBounds span = group->timeBounds();
        if (span.holds(time)) {
            group->setVisible(true);
            group->updateWithTime(time);
            found = true;
        } else if (time < span.start && !found) {
            if (span.start - time < nearestDistance) {
                nearestDistance = span.start - time;
                nearest = group;
            }
        } else {
            group->setVisible(false);
        }
    }
    if (nearest) {
        hideGroups();
        nearest->hideGuides();
        nearest->setVisible(true);
    } else if (!found && !_groups.empty()) {
        _groups.back()->hideGuides();
        _groups.back()->setVisible(true);
    }
    ticker->tickFeedback();
}

void KaraokeSongController::hideGroups() {
    for (const auto& group : _groups) group->setVisible(false);
}

void KaraokeSongController::refresh() { showRestingVerse(); }

void KaraokeSongController::destroy() {
    ControllerWithPH::destroy();
    listenToPlayer(false);
    if (ticker) ticker->reset();
    ticker.reset();
    audioPlayer.reset();
    _groups.clear();
}

}  // namespace vu::tamble::containers::activities::karaokesong
