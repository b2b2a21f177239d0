#include "vu/tamble/containers/activities/PagePlayerFollower.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vu/tamble/containers/activities/KaraokeFixture.hpp"

namespace {

using vu::tamble::containers::activities::PagePlayerFollower;
using State = PagePlayerFollower::State;

class PagePlayerFollowerTest : public karaoke_test::KaraokeFixture {
protected:
    std::shared_ptr<PagePlayerFollower> follow(PagePlayerFollower::Sampling sampling) {
        auto follower = PagePlayerFollower::create(
            std::move(sampling), [this](int ms) { samples.push_back(ms); },
            [this](State state) { states.push_back(state); });
        follower->followPagePlayer();
        return follower;
    }
    // Advances the clock (not the player) in steps of `step` ms.
    void wait(int ms, int step) {
        for (int t = 0; t < ms; t += step) host.advanceMs(step);
    }

    std::vector<int> samples;
    std::vector<State> states;
};

// Samples come on frames (24 a second), so a sample is never sooner than its interval after the last one
// and at most a frame later.
TEST_F(PagePlayerFollowerTest, SamplesThePlayersPositionAtItsIntervalOnlyWhilePlaying) {
    for (int interval : {64, 32}) {
        std::vector<int> positions;
        auto follower = PagePlayerFollower::create(
            {double(interval)}, [&](int ms) { positions.push_back(ms); }, nullptr);
        follower->followPagePlayer();
        playFrom(1000);
        run(1000);
        ASSERT_GE(positions.size(), 2u) << interval;
        EXPECT_GE(positions.front(), 1000 + interval);
        for (size_t i = 1; i < positions.size(); ++i) {
            EXPECT_GE(positions[i] - positions[i - 1], interval) << interval;
            EXPECT_LE(positions[i] - positions[i - 1], interval + 42) << interval;
        }
        EXPECT_TRUE(follower->isSampling());
        const size_t played = positions.size();
        player->pauseAudio();
        run(500);
        player->stopAudio();
        run(500);
        EXPECT_EQ(positions.size(), played) << interval;
        EXPECT_FALSE(follower->isSampling());
        follower->stopFollowing();
    }
}

TEST_F(PagePlayerFollowerTest, TellsItsOwnerThePlayerPlaysPausesAndComesToRest) {
    auto follower = follow({64});
    player->playAudio();
    player->pauseAudio();
    player->playAudio();
    player->stopAudio();
    EXPECT_EQ(states, (std::vector<State>{State::PLAYING, State::PAUSED, State::PLAYING, State::AT_REST}));
}

TEST_F(PagePlayerFollowerTest, AStartWhileSamplingRunsNoSecondChain) {
    auto follower = follow({64});
    playFrom(0);
    run(100);
    player->playAudio();
    run(1000);
    ASSERT_GE(samples.size(), 2u);
    for (size_t i = 1; i < samples.size(); ++i) EXPECT_GE(samples[i] - samples[i - 1], 64) << samples[i];
}

TEST_F(PagePlayerFollowerTest, WithoutAnIntervalItOnlyTellsTheChanges) {
    auto follower = follow({});
    playFrom(0);
    run(500);
    EXPECT_TRUE(samples.empty());
    EXPECT_FALSE(follower->isSampling());
    EXPECT_EQ(states, std::vector<State>{State::PLAYING});
}

// The player tells one listener of each type: a page's second follower never hears it.
TEST_F(PagePlayerFollowerTest, OnlyThePagesFirstFollowerHearsThePlayer) {
    auto first = follow({64});
    std::vector<int> heardBySecond;
    auto second = PagePlayerFollower::create(
        {64}, [&](int ms) { heardBySecond.push_back(ms); }, nullptr);
    second->followPagePlayer();
    playFrom(0);
    run(300);
    EXPECT_FALSE(samples.empty());
    EXPECT_TRUE(heardBySecond.empty());
}

TEST_F(PagePlayerFollowerTest, StopFollowingFreesThePlayerAndEndsTheSampling) {
    auto follower = follow({64});
    playFrom(0);
    run(200);
    const size_t before = samples.size();
    follower->stopFollowing();
    for (const char* type : {"startedPlaying", "paused", "stoppedPlaying"})
        EXPECT_FALSE(player->hasListenerRecord(type)) << type;
    run(300);
    player->playAudio();
    run(300);
    EXPECT_EQ(samples.size(), before);
    auto next = follow({64});  // the next page's follower hears the player
    player->playAudio();
    run(100);
    EXPECT_GT(samples.size(), before);
}

TEST_F(PagePlayerFollowerTest, AClockOfItsOwnTakesThePlayersPlaceAndItsOwnerDrivesIt) {
    int narration = 40;
    auto follower = PagePlayerFollower::create(
        {64, false, [&] { return narration; }}, [this](int ms) { samples.push_back(ms); },
        [this](State state) { states.push_back(state); });
    player->playAudio();  // not the page player's follower: nothing starts
    wait(200, 4);
    EXPECT_TRUE(samples.empty());
    follower->start();
    narration = 70;
    wait(100, 4);  // the first sample comes on the frame after 64 ms
    EXPECT_EQ(samples, std::vector<int>{70});
    follower->pause();
    wait(200, 4);
    follower->stop();
    EXPECT_EQ(samples, std::vector<int>{70});
    EXPECT_EQ(states, (std::vector<State>{State::PLAYING, State::PAUSED, State::AT_REST}));
}

// Samples come on frames, so they are late: fed back, the lateness shortens the next wait and the samples
// keep nearer their pace (an interval of 50 ms comes every two frames, 83 ms, without it).
TEST_F(PagePlayerFollowerTest, LatenessFeedbackKeepsThePaceOfLateSamples) {
    auto count = [&](bool feedback) {
        samples.clear();
        auto follower = follow({50, feedback});
        player->playAudio();
        wait(2000, 4);
        follower->stopFollowing();
        return samples.size();
    };
    const size_t plain = count(false), corrected = count(true);
    EXPECT_LE(plain, 24u);
    EXPECT_GE(corrected, 30u);
}

}  // namespace
