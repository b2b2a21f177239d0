/*
 * Plays generated page sounds through a real audio player in the headless host and checks its
 * events, its controls and the sound channels. The fixture puts the player into a plain container
 * placed where the bar would be, records the three playback events in heard, and offers helpers
 * that open the player, tap play and drag the seek handle. Tests compare those events with the
 * mixer's channels and start log. Files arrive and animations end on the virtual clock, so the
 * order of setting a source, advancing and tapping decides what a test sees. The audio and refresh
 * managers are static and shared with the player.
 */
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/events/MediaPlayerEvent.hpp"
#include "platform/display/Shape.hpp"
#include "vu/tamble/display/ShellFixture.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerStopButton.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerHandle.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressBar.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressControl.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeButton.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeControl.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeIndicator.hpp"

namespace {

using orvo::enum_::states::ButtonState;
using orvo::events::MediaPlayerEvent;
using orvo::vellix::utils::AudioManager;
using orvo::vellix::utils::RefreshManager;
using vu::tamble::display::components::audioplayer::TambleAudioPlayer;
using Strings = std::vector<std::string>;

// The name under which the registry creates the player; it must match the class given to the
// Player symbol in the artwork.
constexpr const char* PLAYER = "vu.tamble.display.components.audioplayer.TambleAudioPlayer";
// Mp3 frames make a decoded length a little longer than asked for.
constexpr double SLACK = 80;

// Each test gets a hidden, inactive player without a source. Most then call openWith, which also
// empties the record of events.
class TambleAudioPlayerTest : public tamble_test::ShellFixture {
protected:
    void SetUp() override {
        bindArtwork(tamble_test::PLAYER_SYMBOLS);
        player = make<TambleAudioPlayer>(PLAYER);
        ASSERT_TRUE(player);
        // The player stands in the bar, which sits at the bottom of the stage.
        bar = std::make_shared<platform::Container>();
        bar->setY(645);
        host.stage().addChild(bar);
        bar->addChild(player);
        // These listeners go straight to the dispatcher. The player's own addEventListener tells
        // only the first follower of a type, so registering through it here would take the place
        // that a test's follower needs.
        for (const char* type :
             {MediaPlayerEvent::STARTED_PLAYING, MediaPlayerEvent::PAUSED, MediaPlayerEvent::STOPPED_PLAYING})
            player->platform::EventDispatcher::addEventListener(
                type, [this, type](platform::Event&) { heard.push_back(type); });
    }
    // Returns the events since the last call and forgets them, so each check covers only the steps
    // just before it. The explicit clear matters because a moved-from vector is not guaranteed to
    // be empty.
    Strings takeHeard() {
        Strings out = std::move(heard);
        heard.clear();
        return out;
    }
    // Shown and armed, with the page sound's file in.
    void openWith(const std::string& source) {
        // The 450 ms cover the 0.4 s slide, and the zero advance lets the file arrive. Setting a
        // source itself reports a stop, so the events are dropped at the end and a test starts
        // with an empty record.
        player->activate();
        advance(450);
        player->setSource(source);
        advance(0);
        takeHeard();
    }
    void tapPlay() {
        host.tap(*player->getPlayButton());
        advance(0);
    }
    // Measured along the 200 px guide bar: 0 is the start of the sound and 200 its end.
    double handleX() const { return player->getProgressControl()->getHandle()->x(); }
    // Turns a place on the guide bar into a stage point for the pointer. With the player at x 605
    // and the seek bar 140 inside it, 100 becomes 845. Values below 0 or above 200 give points
    // outside the bar.
    platform::Point seekPoint(double x) const {
        auto control = player->getProgressControl();
        return control->localToGlobal({x, 0});
    }
    // Presses the handle, follows the pointer to x along the bar for a frame, lets go there.
    void dragHandleTo(double x) {
        // The frames after the press and after the move give the held handle time to follow the
        // pointer; releasing at the same point leaves the chosen place unchanged.
        host.press(platform::HeadlessHost::centreOnStage(*player->getProgressControl()->getHandle()));
        advance(42);
        host.move(seekPoint(x));
        advance(42);
        host.release(seekPoint(x));
        advance(0);
    }

    std::shared_ptr<TambleAudioPlayer> player;
    std::shared_ptr<platform::Container> bar;
    // Event types in order of arrival, filled by the listeners from SetUp and emptied by
    // takeHeard.
    Strings heard;
};

// The resting y of -45 is 20 px below the open position at -65. The refresh count of 1 is the
// player's own registration, made without a call from the test.
TEST_F(TambleAudioPlayerTest, StartsHiddenBelowItsPlaceAndTakesTheSoundManagersAndRefreshSlots) {
    EXPECT_EQ(player->x(), 605);
    EXPECT_EQ(player->y(), -45);
    EXPECT_EQ(player->alpha(), 0);
    EXPECT_FALSE(player->visible());
    EXPECT_FALSE(player->isActivated());
    EXPECT_EQ(AudioManager::audioPlayer.lock().get(),
              static_cast<orvo::vellix::interfaces::IAudioPlayer*>(player.get()));
    EXPECT_EQ(RefreshManager::count(), 1u);
    EXPECT_EQ(player->progress(), 0) << "no sound was started yet";
    EXPECT_TRUE(player->getVolumeControl()->visible());
    EXPECT_EQ(player->getVolumeControl()->volume(), 1);
}

TEST_F(TambleAudioPlayerTest, OnATouchScreenTheVolumeControlIsHiddenAndTheSeekBarMovesDown) {
    // The setting has to be in place before a player is made, so the one from SetUp cannot be used
    // and a second is created. Its seek bar stands at 39 instead of the artwork's 30.
    settings->setProp("hasTouchscreen", true);
    auto touchPlayer = make<TambleAudioPlayer>(PLAYER);
    EXPECT_FALSE(touchPlayer->getVolumeControl()->visible());
    EXPECT_EQ(touchPlayer->getProgressControl()->y(), 39);
    EXPECT_EQ(touchPlayer->getVolumeControl()->volume(), 1);
}

TEST_F(TambleAudioPlayerTest, ActivateSlidesItUpIntoViewAndDeactivateDownOutOfIt) {
    player->activate();
    EXPECT_TRUE(player->visible()) << "shown as its fade-in starts";
    advance(200);
    EXPECT_GT(player->alpha(), 0.5);
    // Half way through the 0.4 s the slide has covered more than 10 of its 20 px.
    EXPECT_LT(player->y(), -55);
    advance(250);  // the end comes on the first frame at or after 0.4 s
    EXPECT_EQ(player->y(), -65);
    EXPECT_EQ(player->alpha(), 1);
    EXPECT_TRUE(player->isActivated());

    player->deactivate();
    // The stop is reported although nothing was playing: deactivating always passes through a
    // stop.
    EXPECT_EQ(takeHeard(), Strings{"stoppedPlaying"});
    EXPECT_TRUE(player->visible());
    advance(450);
    EXPECT_EQ(player->y(), -45);
    EXPECT_FALSE(player->visible()) << "hidden once faded out";
    EXPECT_FALSE(player->isActivated());
}

TEST_F(TambleAudioPlayerTest, PlayPauseResumeAndStop_FollowTheStateTable) {
    openWith("page.mp3");
    auto play = player->getPlayButton();

    tapPlay();
    EXPECT_EQ(takeHeard(), Strings{"startedPlaying"});
    EXPECT_EQ(play->state(), ButtonState::DOWN);
    advance(300);
    // Position is only as fine as the frames, about 42 ms, hence the tolerance of 45. Even 255 ms
    // of a sound of at most 1080 ms puts the handle at about 47 of 200 px, which is why 40 is a
    // fair lower limit below.
    EXPECT_NEAR(player->progress(), 300, 45);
    EXPECT_GT(handleX(), 40) << "the seek bar follows every frame";

    tapPlay();  // pause
    EXPECT_EQ(takeHeard(), Strings{"paused"});
    EXPECT_EQ(play->state(), ButtonState::UP);
    const int pausedAt = player->progress();
    const double pausedX = handleX();
    advance(300);
    EXPECT_EQ(player->progress(), pausedAt) << "the position is remembered";
    EXPECT_EQ(handleX(), pausedX);

    tapPlay();  // resume
    EXPECT_EQ(takeHeard(), Strings{"startedPlaying"});
    // Resuming opens a new channel instead of continuing the old one, so the log has a second
    // start, and its offset is the remembered pause position.
    ASSERT_EQ(startsOf("Lesson 1/page.mp3").size(), 2u);
    EXPECT_NEAR(startsOf("Lesson 1/page.mp3")[1], pausedAt, 1);

    host.tap(*player->getStopButton());
    advance(0);
    EXPECT_EQ(takeHeard(), Strings{"stoppedPlaying"});
    EXPECT_EQ(play->state(), ButtonState::UP);
    EXPECT_EQ(handleX(), 0);
    EXPECT_EQ(mixer().playingCount(), 0u);
    EXPECT_EQ(player->progress(), 0) << "a stopped sound is at its start";

    tapPlay();
    EXPECT_EQ(startsOf("Lesson 1/page.mp3").back(), 0) << "after a stop, play starts from the beginning";
    advance(200);
    // A refresh reaches the player through the refresh manager, with no call on the player itself.
    RefreshManager::refreshRequest();
    EXPECT_EQ(player->progress(), 0) << "a refresh stops it too";

    // Stop again while stopped still reports it.
    player->stopAudio();
    player->stopAudio();
    // The record covers everything since the stop button: one play, the stop from the refresh and
    // the two explicit stops, each of them reported.
    EXPECT_EQ(takeHeard(), (Strings{"startedPlaying", "stoppedPlaying", "stoppedPlaying", "stoppedPlaying"}));
}

TEST_F(TambleAudioPlayerTest, TheNaturalEndStopsAndRewindsTheControls) {
    openWith("page.mp3");
    tapPlay();
    // The tone was asked for as 1000 ms and may decode up to 80 ms longer; another 100 ms leaves
    // time for the end to be noticed.
    advance(1000 + SLACK + 100);
    EXPECT_EQ(takeHeard(), (Strings{"startedPlaying", "stoppedPlaying"}));
    EXPECT_EQ(player->getPlayButton()->state(), ButtonState::UP);
    EXPECT_EQ(player->getPlayButton()->currentFrame(), 1);
    EXPECT_EQ(handleX(), 0);
    tapPlay();
    EXPECT_EQ(startsOf("Lesson 1/page.mp3").back(), 0);
}

TEST_F(TambleAudioPlayerTest, AnotherSuppressingSoundStopsThePageSound) {
    openWith("long.mp3");
    tapPlay();
    advance(200);
    // Loaded through the manager and not through the player, yet the player must still report the
    // stop and rewind its button.
    AudioManager::loadSound("tap.mp3");
    EXPECT_EQ(takeHeard(), (Strings{"startedPlaying", "stoppedPlaying"}));
    EXPECT_EQ(player->getPlayButton()->state(), ButtonState::UP);
    // The tap sound lasts 300 ms, so after 100 ms it is the one channel still playing and the page
    // sound has left none behind.
    advance(100);
    ASSERT_EQ(mixer().playingCount(), 1u);
    EXPECT_EQ(startsOf("tap.mp3").size(), 1u);
}

// The chosen point is kept in the seek bar until the next play. Handle 100 of 200 px is half the
// length, so about 1500 ms of this 3000 ms sound, and seeking itself must start no channel.
TEST_F(TambleAudioPlayerTest, SeekingWhilePausedMakesTheNextPlayStartAtTheChosenPoint) {
    openWith("long.mp3");
    tapPlay();
    advance(200);
    tapPlay();  // pause
    const double duration = AudioManager::getDurationOfSound("long.mp3");
    dragHandleTo(100);  // half way along the 200 px guide bar
    EXPECT_EQ(handleX(), 100);
    EXPECT_NEAR(player->getProgressControl()->progress(), duration / 2, 1);
    EXPECT_EQ(takeHeard(), (Strings{"startedPlaying", "paused"})) << "a seek tells the listeners nothing";
    EXPECT_EQ(mixer().playingCount(), 0u);
    tapPlay();
    EXPECT_NEAR(startsOf("long.mp3").back(), duration / 2, 1);
}

TEST_F(TambleAudioPlayerTest, SeekingWhilePlayingRestartsThereAndThePointerOutsideTheBarChangesNothing) {
    openWith("long.mp3");
    tapPlay();
    advance(100);
    const double duration = AudioManager::getDurationOfSound("long.mp3");
    dragHandleTo(150);
    // 150 of 200 px is three quarters, about 2250 ms. The cast mirrors positions being whole
    // milliseconds.
    EXPECT_NEAR(startsOf("long.mp3").back(), static_cast<int>(duration * 0.75), 1)
        << "the pointer's point wins over the frame's own position update";
    // A seek during playback replaces the channel; a second one running beside it would be counted
    // here.
    EXPECT_EQ(mixer().playingCount(), 1u);

    // Dragged beyond the bar's end: the handle stays where it was last inside.
    tapPlay();  // pause, so nothing moves the bar by itself
    dragHandleTo(50);
    host.press(platform::HeadlessHost::centreOnStage(*player->getProgressControl()->getHandle()));
    advance(42);
    EXPECT_EQ(player->getProgressControl()->getHandle()->currentFrame(), 2) << "held";
    // 260 lies past the 200 px end and -10 before the start. Neither moves the handle, which is
    // not clamped to the nearer end but stays at 50.
    host.move(seekPoint(260));
    advance(42);
    EXPECT_EQ(handleX(), 50);
    host.move(seekPoint(-10));
    advance(42);
    EXPECT_EQ(handleX(), 50);
    host.release(seekPoint(-10));
    // Letting go gives the handle its normal frame and scale back; 350 ms are enough for that to
    // finish.
    advance(350);
    EXPECT_EQ(player->getProgressControl()->getHandle()->currentFrame(), 1);
    EXPECT_EQ(player->getProgressControl()->getHandle()->scaleX(), 1);
}

TEST_F(TambleAudioPlayerTest, TheSeekBarsLengthIsTakenAtEachPlay) {
    // Before the first play of the run there is no length: a seek goes to 0.
    openWith("long.mp3");
    // The seek bar takes its length when a sound is played, so here it is still 0 and half of it
    // is 0 too. The play that follows therefore starts at the beginning.
    dragHandleTo(100);
    EXPECT_EQ(player->getProgressControl()->progress(), 0);
    tapPlay();
    EXPECT_EQ(startsOf("long.mp3").back(), 0);
    const double longDuration = AudioManager::getDurationOfSound("long.mp3");

    // A new page sound: until it is played, a seek still measures the previous track.
    player->setSource("page.mp3");
    advance(0);
    dragHandleTo(100);
    // The same drag gives about 1500 ms, half of the long sound, and not the 500 ms that would
    // suit the new source.
    EXPECT_NEAR(player->getProgressControl()->progress(), longDuration / 2, 1);
    EXPECT_GT(player->progress(), 0) << "progress still reads the previous page sound until the next play";
}

TEST_F(TambleAudioPlayerTest, PlayBeforeTheFileArrivedStartsWhenItArrivesAndTheBarLearnsItsLength) {
    // openWith would let the file arrive before the tap, so the steps are done by hand: the player
    // is only starting to fade in when play is tapped.
    player->activate();
    player->setSource("page.mp3");
    tapPlay();  // the file comes on a later turn
    EXPECT_EQ(player->getProgressControl()->duration(), 0);
    advance(500);
    EXPECT_EQ(startsOf("Lesson 1/page.mp3").size(), 1u);
    // The length was 0 right after the tap and is set once the waiting play really starts, which
    // also lets the handle move.
    EXPECT_GT(player->getProgressControl()->duration(), 900);
    EXPECT_GT(handleX(), 60);
}

TEST_F(TambleAudioPlayerTest, VolumeMuteRemembersTheLevelAndAStepUnmutesAtItsLevel) {
    openWith("long.mp3");
    auto volume = player->getVolumeControl();
    const auto& steps = volume->getIndicators();
    ASSERT_EQ(steps.size(), 5u);
    tapPlay();
    // Looks the channel up at every call, because pausing and resuming replaces it. at(0) throws
    // if nothing is playing, so the test fails there rather than reading a missing channel.
    auto channelVolume = [&] { return mixer().playingChannels().at(0)->volume(); };

    host.tap(*steps[2]);
    advance(0);
    // The third of five steps is level 3, which gives a channel volume of 3 / 5 = 0.6 and lights
    // the first three indicators on frame 2.
    EXPECT_EQ(volume->level(), 3);
    EXPECT_NEAR(channelVolume(), 0.6, 1e-6) << "a change reaches the playing sound at once";
    std::vector<int> frames;
    for (const auto& s : steps) frames.push_back(s->currentFrame());
    EXPECT_EQ(frames, (std::vector<int>{2, 2, 2, 1, 1}));

    // Muting shows level 0 but keeps the 3, which the second tap brings back.
    host.tap(*volume->getVolumeButton());  // mute
    advance(0);
    EXPECT_EQ(volume->getVolumeButton()->state(), ButtonState::DOWN);
    EXPECT_EQ(volume->level(), 0);
    EXPECT_NEAR(channelVolume(), 0, 1e-6);
    host.tap(*volume->getVolumeButton());  // unmute
    advance(0);
    EXPECT_EQ(volume->level(), 3);

    host.tap(*volume->getVolumeButton());  // mute, then a step
    advance(0);
    // Choosing a step while muted overrides the remembered level: the second step gives 2 / 5 =
    // 0.4 and releases the mute button.
    host.tap(*steps[1]);
    advance(0);
    EXPECT_EQ(volume->level(), 2);
    EXPECT_EQ(volume->getVolumeButton()->state(), ButtonState::UP);
    EXPECT_NEAR(channelVolume(), 0.4, 1e-6);

    // Every play applies the chosen volume.
    tapPlay();
    tapPlay();
    EXPECT_NEAR(channelVolume(), 0.4, 1e-6);
}

TEST_F(TambleAudioPlayerTest, RefreshStopsThePlayerBeforeAnyComponentResets) {
    struct Component : orvo::vellix::interfaces::IRefreshObserver {
        std::function<void()> onRefresh;
        void refresh() override { onRefresh(); }
    };
    auto component = std::make_shared<Component>();
    // Starts as true so that the test also fails if the component is never refreshed.
    bool playingAtComponentRefresh = true;
    component->onRefresh = [&] { playingAtComponentRefresh = mixer().playingCount() > 0; };
    // The component registers after the player, which did so when SetUp made it. When the
    // component's turn comes, the page sound must already have been stopped.
    RefreshManager::register_(component);
    openWith("long.mp3");
    tapPlay();
    advance(100);
    RefreshManager::refreshRequest();
    EXPECT_FALSE(playingAtComponentRefresh);
    EXPECT_EQ(takeHeard(), (Strings{"startedPlaying", "stoppedPlaying"}));
}

TEST_F(TambleAudioPlayerTest, DeactivateWhilePlayingStopsAndTheControlsNoLongerAnswer) {
    openWith("long.mp3");
    tapPlay();
    advance(100);
    player->deactivate();
    EXPECT_EQ(takeHeard(), (Strings{"startedPlaying", "stoppedPlaying"}));
    EXPECT_EQ(mixer().playingCount(), 0u);
    EXPECT_TRUE(player->visible());
    // The button is still on the stage during the fade-out, so the tap really reaches it; only its
    // deactivated state keeps the sound from starting.
    auto playPoint = platform::HeadlessHost::centreOnStage(*player->getPlayButton());
    host.tap(playPoint);  // still fading out, still tappable
    advance(0);
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(mixer().playingCount(), 0u);
    // Rewinding the play button to its play look does not re-arm it: opened again, it shows play and one
    // tap plays.
    EXPECT_FALSE(player->getPlayButton()->isActivated());
    EXPECT_EQ(player->getPlayButton()->state(), ButtonState::UP);
    advance(450);
    // Opening again must arm the play button in its play look. Had it kept the look of the
    // interrupted playback, the first tap would act as a pause.
    player->activate();
    advance(450);
    tapPlay();
    EXPECT_EQ(takeHeard(), Strings{"startedPlaying"});
    EXPECT_EQ(mixer().playingCount(), 1u);
}

TEST_F(TambleAudioPlayerTest, APageTurnSendsStoppedOncePerPlayerSoundAndOnceForTheNewSource) {
    openWith("page.mp3");
    player->setSource("long.mp3");
    advance(0);
    takeHeard();
    // Nothing is playing, yet both registered sounds, page and long, pass on a stop. That makes
    // two events for one stopAll, and setting the next source adds one more.
    AudioManager::stopAll();
    EXPECT_EQ(takeHeard(), (Strings{"stoppedPlaying", "stoppedPlaying"}));
    player->setSource("page.mp3");
    EXPECT_EQ(takeHeard(), Strings{"stoppedPlaying"});
    EXPECT_EQ(AudioManager::sounds().size(), 2u) << "a name registered for this movie is not loaded again";
}

// The two followers differ in the address they pass. The second is neither told nor swapped in for
// the first, and the fixture's own listener does not count as a follower.
TEST_F(TambleAudioPlayerTest, OnlyTheFirstFollowerOfAnEventTypeIsTold) {
    Strings followers;
    player->addEventListener(
        MediaPlayerEvent::STARTED_PLAYING, [&](platform::Event&) { followers.push_back("first"); },
        &followers);
    int second = 0;
    player->addEventListener(
        MediaPlayerEvent::STARTED_PLAYING, [&](platform::Event&) { followers.push_back("second"); }, &second);
    openWith("page.mp3");
    tapPlay();
    EXPECT_EQ(followers, Strings{"first"});
}

TEST_F(TambleAudioPlayerTest, WithoutASourceOrARegisteredSoundPlayDoesNothing) {
    player->activate();
    player->playAudio();
    EXPECT_TRUE(takeHeard().empty());
    player->setSource("page.mp3");
    advance(0);
    // Sounds are looked up under the current movie's path. The file was registered for Lesson 1,
    // so after this change the same name finds nothing, even though Lesson 2 has a page.mp3 on
    // disk.
    settings->setProp("currentSWFPath", tamble_test::OTHER_LESSON);  // the manager now looks elsewhere
    // Removes the stop reported by setSource, so that the record is empty before the play under
    // test.
    takeHeard();
    player->playAudio();
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(player->progress(), 0);
    EXPECT_TRUE(host.uncaughtErrors().empty());
}

}  // namespace
