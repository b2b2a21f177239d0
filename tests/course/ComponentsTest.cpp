/*
 * Exercises the shared page components on one fixture movie: animated clips, replay buttons and a
 * container that appears with the page audio. SetUp() opens the movie and keeps its clips, and the
 * tests then tap them or call them directly and read frames, animation state and the driver's
 * sound log. The clips affect one another, since starting one sends the others to rest unless
 * simultaneous animations are allowed, so several tests use one clip to disturb another. Frame
 * checks depend on how many ticks have passed since the tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "course/CourseTest.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "vu/tamble/containers/AudioDependentContainer.hpp"
#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/components/animatingmc/InteractiveAnimatingMC.hpp"
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerStopButton.hpp"
#include "vu/tamble/display/components/buttons/SoundButton.hpp"
#include "vu/tamble/utils/AnimatingMCManager.hpp"

namespace course_test {
namespace {

using orvo::vellix::consts::ButtonBarButtons;
using platform::Mixer;
using vu::tamble::display::components::animatingmc::InteractiveAnimatingMC;
using Strings = std::vector<std::string>;

// "{Components}": clips sounding "tap.mp3" and "knock.mp3" and one without a sound (six frames each),
// two replay buttons (no frame given, frame 3) and a container that waits for the page audio.
class Components : public OnFixtures<CourseTest> {
protected:
    // The base SetUp() has to run first, because it provides the driver that the rest of the
    // fixture works with.
    void SetUp() override {
        CourseTest::SetUp();
        clips = openSettled<InteractiveAnimatingMC>("{Components}");
        ASSERT_EQ(clips.size(), 3u);
    }
    int frameOf(size_t clip) const { return clips[clip]->clip()->currentFrame(); }
    // getSound() may give null for a file, which counts as not playing; the test on the left of &&
    // keeps isPlaying() from being called on it.
    bool playing(const std::string& file) const {
        return orvo::vellix::utils::AudioManager::getSound(file) &&
               orvo::vellix::utils::AudioManager::getSound(file)->isPlaying();
    }
    // Expects exactly one button of the given type on the stage, so the player must already be
    // open. The pause afterwards gives the player time to react before the caller checks anything.
    template <class Button>
    void tapPlayer() {
        auto found = driver->findAll<Button>();
        ASSERT_EQ(found.size(), 1u);
        driver->tap(*found.front());
        driver->settle(200);
    }

    // Index 0 sounds "tap.mp3", index 1 "knock.mp3" and index 2 nothing; the tests rely on this
    // order.
    std::vector<std::shared_ptr<InteractiveAnimatingMC>> clips;
};

TEST_F(Components, ATappedClipPlaysOnceToItsLastFrameWithItsSoundAndStopsTheOther) {
    for (size_t i = 0; i < clips.size(); ++i) EXPECT_EQ(frameOf(i), 2) << "clip " << i << " rests on frame 2";

    driver->tap(*clips[0]);
    driver->advanceTicks(2);
    EXPECT_TRUE(clips[0]->isAnimating());
    EXPECT_GT(frameOf(0), 2);
    driver->settle(1000);
    EXPECT_EQ(frameOf(0), 6) << "a one-shot play halts on the last frame";
    EXPECT_FALSE(clips[0]->isAnimating());
    EXPECT_EQ(driver->soundsStarted(), Strings{"tap.mp3"});

    // The second clip's start sends the first back to its rest and silences it.
    driver->tap(*clips[0]);
    driver->advanceTicks(1);
    ASSERT_TRUE(playing("tap.mp3"));
    // Drops the "tap.mp3" entry of the tap above, so that the check below can demand "knock.mp3"
    // as the only start.
    driver->clearSounds();
    driver->tap(*clips[1]);
    driver->advanceTicks(1);
    EXPECT_EQ(frameOf(0), 2);
    EXPECT_FALSE(clips[0]->isAnimating());
    EXPECT_TRUE(stopped("tap.mp3"));
    driver->settle(300);
    EXPECT_EQ(driver->soundsStarted(), Strings{"knock.mp3"});

    // Without a sound a tap only animates; it still stops the others and their sounds.
    driver->clearSounds();
    driver->tap(*clips[2]);
    driver->settle(1000);
    EXPECT_EQ(frameOf(2), 6);
    EXPECT_EQ(frameOf(1), 2);
    EXPECT_TRUE(driver->soundsStarted().empty());
}

TEST_F(Components, ATapWhilePlayingStartsOverAndALoopAfterAOneShotStillHalts) {
    driver->tap(*clips[0]);
    driver->advanceTicks(3);
    const int reached = frameOf(0);
    // The restart check needs this head start. A clip sent back to frame 2 has moved on again by
    // the time it is read one tick later, so only a frame beyond 3 leaves a clear gap to compare
    // with.
    ASSERT_GT(reached, 3);
    driver->tap(*clips[0]);
    driver->advanceTicks(1);
    EXPECT_LT(frameOf(0), reached) << "started again from frame 2";
    driver->settle(1000);
    ASSERT_EQ(frameOf(0), 6);

    // The last-frame pause of the one-shot play stays until a reset.
    clips[0]->playAnimation(true);
    driver->settle(1000);
    EXPECT_EQ(frameOf(0), 6);
    EXPECT_FALSE(clips[0]->isAnimating());
    clips[0]->reset();
    clips[0]->playAnimation(true);
    driver->settle(1000);
    EXPECT_TRUE(clips[0]->isAnimating()) << "a loop without the pause runs on";
}

TEST_F(Components, SimultaneousAnimationsLetTheFirstPlayOnButSoundsStillCutEachOther) {
    // This flag is static and outlives the fixture, so the test sets it back to false at the end;
    // otherwise later tests would run with clips that no longer stop each other. The checks in
    // between use EXPECT, which does not leave the function on failure, so the last line is still
    // reached.
    vu::tamble::utils::AnimatingMCManager::allowSimultaneousAnimations = true;
    clips[0]->playAnimation(true);
    // A tap starts animation and sound together; called directly, playAnimation() and playSound()
    // are separate steps, and both are needed here to see one go on while the other is cut.
    clips[0]->playSound();
    driver->advanceTicks(2);
    driver->tap(*clips[1]);
    driver->advanceTicks(2);
    EXPECT_TRUE(clips[0]->isAnimating());
    EXPECT_TRUE(stopped("tap.mp3")) << "every clip sound stops the other sounds";
    vu::tamble::utils::AnimatingMCManager::allowSimultaneousAnimations = false;
}

TEST_F(Components, RefreshSendsEveryClipToItsRestAndSilencesIt) {
    driver->tap(*clips[1]);
    driver->advanceTicks(2);
    // Without this check the silence after the refresh would prove nothing, as the sound might
    // never have started.
    ASSERT_TRUE(playing("knock.mp3"));
    clips[1]->stopAfter(5000);
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->advanceTicks(1);
    EXPECT_EQ(frameOf(1), 2);
    EXPECT_FALSE(clips[1]->isAnimating());
    EXPECT_FALSE(playing("knock.mp3"));
    // Its frame actions are gone: a loop now runs past the last frame.
    clips[1]->playAnimation(true);
    // Long enough for a one-shot play of the six frames to have halted, as the first test shows,
    // so a clip still animating here must be looping.
    driver->settle(1000);
    EXPECT_TRUE(clips[1]->isAnimating());
}

TEST_F(Components, ReplayButtonsShowTheLookTheyAreGiven) {
    auto buttons = driver->findAll<vu::tamble::display::components::buttons::SoundButton>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->currentFrame(), 1);
    EXPECT_EQ(buttons[1]->currentFrame(), 3);
    EXPECT_TRUE(CourseDriver::isShown(*buttons[0]));
}

TEST_F(Components, TheWaitingContainerShowsAtTheFirstStartAndStaysShown) {
    auto waiting = driver->findAll<vu::tamble::containers::AudioDependentContainer>();
    ASSERT_EQ(waiting.size(), 1u);
    // Hidden before any sound, which makes the later checks meaningful: first a clip's sound
    // leaves it hidden, then the page audio reveals it.
    EXPECT_FALSE(CourseDriver::isShown(*waiting.front()));
    driver->tap(*clips[0]);
    driver->settle(500);
    EXPECT_FALSE(CourseDriver::isShown(*waiting.front())) << "other sounds are not the page audio";

    driver->tapBarButton(ButtonBarButtons::AUDIOPLAYER);
    driver->settle();
    ASSERT_TRUE(player() && CourseDriver::isShown(*player()));
    tapPlayer<vu::tamble::display::components::audioplayer::buttons::AudioPlayerPlayButton>();
    EXPECT_TRUE(CourseDriver::isShown(*waiting.front()));
    // Stopping the audio, and the refresh after it, must not hide the container again: it reacts
    // to the first start and keeps that state.
    tapPlayer<vu::tamble::display::components::audioplayer::buttons::AudioPlayerStopButton>();
    EXPECT_TRUE(CourseDriver::isShown(*waiting.front()));
    driver->tapBarButton(ButtonBarButtons::REFRESH);
    driver->settle();
    EXPECT_TRUE(CourseDriver::isShown(*waiting.front()));
}

}  // namespace
}  // namespace course_test
