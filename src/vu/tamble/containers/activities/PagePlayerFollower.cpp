/*
 * Turns the page audio player's events into state changes and timed position samples for an owner.
 * An event reaches playerChange, which calls start, pause or stop; these run or halt the ticker
 * and then tell the owner the new state. While the ticker runs, each tick hands the owner the
 * current position. An owner with its own clock can call the same three methods directly.
 */
#include "vu/tamble/containers/activities/PagePlayerFollower.hpp"

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/events/MediaPlayerEvent.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"

namespace vu::tamble::containers::activities {

using orvo::events::MediaPlayerEvent;

namespace {
const char* const PLAYER_EVENTS[] = {MediaPlayerEvent::STARTED_PLAYING, MediaPlayerEvent::PAUSED,
                                     MediaPlayerEvent::STOPPED_PLAYING};
}

std::shared_ptr<PagePlayerFollower> PagePlayerFollower::create(Sampling sampling, Sample sample,
                                                               Changed changed) {
    auto follower = std::make_shared<PagePlayerFollower>(Key{}, std::move(sampling), std::move(sample),
                                                         std::move(changed));
    // The ticker is made after the follower, because its callback needs a weak pointer to the
    // finished object. With an interval of 0 there is no ticker, and the code below tests for
    // that.
    if (follower->_sampling.intervalMs > 0)
        follower->ticker = orvo::utils::Ticker::create(
            [weak = std::weak_ptr<PagePlayerFollower>(follower)] {
                // The follower owns the ticker, so a strong pointer here would let the two keep
                // each other alive.
                if (auto self = weak.lock()) self->sampleNow();
            },
            follower->_sampling.intervalMs);
    return follower;
}

PagePlayerFollower::PagePlayerFollower(Key, Sampling sampling, Sample sample, Changed changed)
    : _sampling(std::move(sampling)), _sample(std::move(sample)), _changed(std::move(changed)) {}

void PagePlayerFollower::followPagePlayer() {
    player = orvo::vellix::utils::AudioManager::audioPlayer.lock();
    listenToPlayer(true);
}

void PagePlayerFollower::stopFollowing() {
    // Must come before the player is let go, since the listeners are taken off through that
    // pointer.
    listenToPlayer(false);
    player.reset();
    if (ticker) ticker->reset();
    // With the ticker gone, a later start still tells the owner but samples nothing.
    ticker.reset();
}

void PagePlayerFollower::listenToPlayer(bool on) {
    auto clip = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(player);
    // Without a player, or with one that is not a CoreMC, no events arrive; start, pause and stop
    // still work when called directly.
    if (!clip) return;
    for (const char* type : PLAYER_EVENTS) {
        if (on)
            clip->addEventListener(type, shared_from_this(), &PagePlayerFollower::playerChange);
        else
            clip->removeEventListener(type, this);
    }
}

void PagePlayerFollower::playerChange(platform::Event& event) {
    const std::string& type = event.type();
    if (type == MediaPlayerEvent::STARTED_PLAYING)
        start();
    else if (type == MediaPlayerEvent::PAUSED)
        pause();
    else if (type == MediaPlayerEvent::STOPPED_PLAYING)
        stop();
}

void PagePlayerFollower::start() {
    if (ticker) {
        // A second start while sampling would run a second chain of samples beside the first.
        ticker->stop();
        ticker->start();
    }
    if (_changed) _changed(State::PLAYING);
}

void PagePlayerFollower::pause() {
    stopSampling();
    if (_changed) _changed(State::PAUSED);
}

void PagePlayerFollower::stop() {
    stopSampling();
    if (_changed) _changed(State::AT_REST);
}

void PagePlayerFollower::stopSampling() {
    if (ticker) ticker->stop();
}

int PagePlayerFollower::position() const {
    // The owner's clock wins even when a page player is held.
    if (_sampling.clock) return _sampling.clock();
    return player ? player->progress() : 0;
}

void PagePlayerFollower::sampleNow() {
    // Kept alive while the owner acts: a sample may end in the owner's own teardown.
    const auto keep = shared_from_this();
    if (_sample) _sample(position());
    // The ticker is tested again because the owner may have called stopFollowing during the
    // sample.
    if (_sampling.tickFeedback && ticker) ticker->tickFeedback();
}

}  // namespace vu::tamble::containers::activities
