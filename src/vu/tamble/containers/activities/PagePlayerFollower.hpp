#pragma once

#include <functional>
#include <memory>

#include "orvo/utils/Ticker.hpp"
#include "orvo/vellix/interfaces/IAudioPlayer.hpp"
#include "platform/events/Event.hpp"

namespace vu::tamble::containers::activities {

// What a page component needs to move with the page audio player: told of the player's start, pause and
// stop, it samples the position on a Ticker while the player plays and hands each sample to its owner, and
// tells the owner when the player plays, pauses and comes to rest. The owner holds it and keeps no player or
// ticker of its own. A clock of the owner's own (a bubble's narration) takes the player's place; then the
// owner drives it with `start`, `pause` and `stop`.
//
// The player tells one listener of each event type, so only the page's first follower hears it.
//
//   follower = PagePlayerFollower::create({64}, guardedBy(self, [](Owner& o, int ms) { o.show(ms); }),
//                                         guardedBy(self, [](Owner& o, State s) { o.changed(s); }));
//   follower->followPagePlayer();   // and in destroy: follower->stopFollowing()
class PagePlayerFollower : public std::enable_shared_from_this<PagePlayerFollower> {
    struct Key {};

public:
    enum class State { PLAYING, PAUSED, AT_REST };
    using Sample = std::function<void(int positionMs)>;
    using Changed = std::function<void(State)>;
    using Clock = std::function<int()>;

    struct Sampling {
        double intervalMs = 0;      // 0: no sampling, only the changes are told
        bool tickFeedback = false;  // each sample shortens the next wait by its lateness
        Clock clock;                // empty: the page audio player's position
    };

    static std::shared_ptr<PagePlayerFollower> create(Sampling sampling, Sample sample, Changed changed);
    PagePlayerFollower(Key, Sampling sampling, Sample sample, Changed changed);

    // Takes the page audio player from the sound manager and listens for its start, pause and stop.
    void followPagePlayer();
    // Takes the listeners off the player and ends the sampling for good.
    void stopFollowing();

    // The player's start or resume: sampling (again) from now; a second start runs no second chain.
    void start();
    // Sampling stops; what the samples showed stays.
    void pause();
    // Sampling stops and the owner is told the player is at rest.
    void stop();
    // Sampling stops; the owner is told nothing.
    void stopSampling();

    bool isSampling() const { return ticker && !ticker->isStopped(); }
    // The clock's position in whole ms: the owner's clock or the player's progress (0 without a player).
    int position() const;

private:
    void playerChange(platform::Event& event);
    void sampleNow();
    void listenToPlayer(bool on);

    Sampling _sampling;
    Sample _sample;
    Changed _changed;
    std::shared_ptr<orvo::vellix::interfaces::IAudioPlayer> player;
    std::shared_ptr<orvo::utils::Ticker> ticker;
};

}  // namespace vu::tamble::containers::activities
