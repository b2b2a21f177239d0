/*
 * Drives a song page through the player and checks its two animations, the box and the theme. Both
 * rest on frame 2 and start together on play, but the theme stays transparent until the box shows
 * frame 61, and the box later holds on frame 69 while its notes go on moving. The tests advance
 * the host by ticks where a frame must be exact and by milliseconds where a fade is measured.
 * Pause, stop, refresh and destroy are each tried at points before, during and after the theme's
 * fade.
 */
#include "vu/tamble/containers/activities/song/Song.hpp"

#include <gtest/gtest.h>

#include <string>

#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/display/TimelineClip.hpp"
#include "vu/tamble/containers/activities/KaraokeFixture.hpp"
#include "vu/tamble/utils/AnimatingMCManager.hpp"

namespace {

using vu::tamble::containers::activities::song::Song;
using vu::tamble::utils::AnimatingMCManager;

// The box opens over 70 frames and holds frame 69, where a note clip of 12 frames moves; the theme loops
// 24 frames and holds a clip of its own.
const std::string PAGE = R"({"children": [
  {"kind": "placeholder", "setup": {"type": "SONG", "controller": true}, "children": [
    {"kind": "shape", "items": [{"rect": [0, 0, 1024, 600], "fill": "#DDFAFB"}]},
    {"kind": "placeholder", "setup": {"type": "MUSICBOX", "controller": true}, "children": [
      {"kind": "clip", "timeline": {"frames": 70, "children": [
        {"kind": "shape", "frames": [1, 68], "items": [{"rect": [0, 0, 100, 60], "fill": "#D7352C"}]},
        {"kind": "clip", "name": "notes", "frames": [69, 70], "timeline": {"frames": 12, "children": [
          {"kind": "shape", "items": [{"circle": [50, -20, 8], "fill": "#2B3A55"}]}]}}]}}]},
    {"kind": "placeholder", "x": 500, "setup": {"type": "ANIMATING_SONG_MC", "controller": true}, "children": [
      {"kind": "clip", "timeline": {"frames": 24, "children": [
        {"kind": "clip", "name": "bounce", "timeline": {"frames": 6, "children": [
          {"kind": "shape", "items": [{"circle": [0, 0, 20], "fill": "#0091FB"}]}]}}]}}]}]}]})";

class SongTest : public karaoke_test::KaraokeFixture {
protected:
    // The helpers below dereference both clips without checking, so these assertions must hold
    // first; a fatal failure here skips the test body.
    void SetUp() override {
        auto page = showPage(PAGE);
        song = firstOf<Song>(*page);
        ASSERT_TRUE(song);
        ASSERT_TRUE(song->musicBox() && song->musicBox()->clip());
        ASSERT_TRUE(song->themeAnimation() && song->themeAnimation()->clip());
    }
    platform::TimelineClip& box() const { return *song->musicBox()->clip(); }
    platform::TimelineClip& theme() const { return *song->themeAnimation()->clip(); }
    double boxAlpha() const { return song->musicBox()->alpha(); }
    double themeAlpha() const { return song->themeAnimation()->alpha(); }
    // Finds the first clip directly inside another, null if there is none: the notes in the box,
    // or the bounce in the theme.
    std::shared_ptr<platform::TimelineClip> nested(platform::TimelineClip& clip) const {
        for (const auto& child : clip.children())
            if (auto inner = std::dynamic_pointer_cast<platform::TimelineClip>(child)) return inner;
        return nullptr;
    }
    // Plays from the rest frame up to the box's frame `frame`.
    void playToBoxFrame(int frame) {
        player->playAudio();
        host.advanceTicks(frame - 2);
        ASSERT_EQ(box().currentFrame(), frame);
    }

    std::shared_ptr<Song> song;
};

TEST_F(SongTest, TheBoxFadesInAtRestAndTheThemeWaitsForTheSong) {
    EXPECT_EQ(box().currentFrame(), 2);
    EXPECT_EQ(theme().currentFrame(), 2);
    EXPECT_DOUBLE_EQ(boxAlpha(), 0);
    host.advanceMs(90);
    EXPECT_DOUBLE_EQ(boxAlpha(), 0);  // shown 100 ms after the page is built
    host.advanceMs(600);
    // 690 ms after the build the box is part of the way in, and by 1290 ms it is fully opaque. The
    // other tests wait 1200 ms first where they need this fade out of the way.
    EXPECT_GT(boxAlpha(), 0.2);
    EXPECT_LT(boxAlpha(), 1);
    host.advanceMs(600);
    EXPECT_DOUBLE_EQ(boxAlpha(), 1);
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);
    EXPECT_EQ(box().currentFrame(), 2);  // nothing moves before the song starts
    EXPECT_TRUE(AnimatingMCManager::allowSimultaneousAnimations);
}

TEST_F(SongTest, TheThemeFadesInWhenTheBoxReachesFrame61AndTheBoxThenHoldsWithMovingNotes) {
    host.advanceMs(1200);
    playToBoxFrame(60);
    // 58 ticks from frame 2 in a loop of 24 frames: two whole rounds and ten more frames end on
    // frame 12.
    EXPECT_EQ(theme().currentFrame(), 60 - 24 * 2);  // both started at frame 2 and the theme loops
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);               // frame 60 and after, before the tick that shows 61
    host.advanceTicks(1);
    // About half of the two-second fade, so the alpha must lie strictly between its ends; the 1200
    // ms that follow carry it past the end.
    host.advanceMs(1000);
    EXPECT_GT(themeAlpha(), 0.2);
    EXPECT_LT(themeAlpha(), 1);
    host.advanceMs(1200);
    EXPECT_DOUBLE_EQ(themeAlpha(), 1);
    EXPECT_EQ(box().currentFrame(), 69);  // the opening is over: held on the frame before the last
    // The notes exist on frames 69 and 70 only, so they are looked up once the box has got there.
    auto notes = nested(box());
    ASSERT_TRUE(notes);
    const int noteFrame = notes->currentFrame();
    // Five ticks are less than the notes' loop of 12 frames, so clips that move cannot be back on
    // the same frame.
    host.advanceTicks(5);
    EXPECT_EQ(box().currentFrame(), 69);
    EXPECT_NE(notes->currentFrame(), noteFrame);
}

TEST_F(SongTest, PausedBeforeFrame61TheThemeStaysHiddenUntilTheResumedBoxGetsThere) {
    host.advanceMs(1200);
    playToBoxFrame(40);
    player->pauseAudio();
    // Theme and bounce are recorded right after the pause, because the theme is already running at
    // this point although it is still transparent.
    const int themeFrame = theme().currentFrame();
    const int bounce = nested(theme())->currentFrame();
    host.advanceMs(4000);
    EXPECT_EQ(box().currentFrame(), 40);
    EXPECT_EQ(theme().currentFrame(), themeFrame);
    EXPECT_EQ(nested(theme())->currentFrame(), bounce);  // frozen, clips inside included
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);
    player->playAudio();  // resumes where it stood, not from frame 2
    // 20 ticks take the box from 40 to 60, one short of the cue. Had it started over from frame 2,
    // it would be at 22.
    host.advanceTicks(20);
    EXPECT_EQ(box().currentFrame(), 60);
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);
    host.advanceTicks(1);
    host.advanceMs(2100);
    EXPECT_DOUBLE_EQ(themeAlpha(), 1);
}

TEST_F(SongTest, PausingTheHeldBoxStopsItsNotesAndResumingMovesThemWhileTheBoxStaysHeld) {
    host.advanceMs(1200);
    playToBoxFrame(69);
    host.advanceTicks(3);
    player->pauseAudio();
    auto notes = nested(box());
    ASSERT_TRUE(notes);
    const int noteFrame = notes->currentFrame();
    // Six ticks are half of the notes' loop, so notes that were still running would show a
    // different frame.
    host.advanceTicks(6);
    EXPECT_EQ(notes->currentFrame(), noteFrame);
    player->playAudio();
    host.advanceTicks(4);
    EXPECT_EQ(box().currentFrame(), 69);
    EXPECT_NE(notes->currentFrame(), noteFrame);
    // The box counts as animating although its own frame stands still at 69.
    EXPECT_TRUE(song->musicBox()->isAnimating());
}

TEST_F(SongTest, StopAndRefreshRestBothClipsFadeTheThemeOutAndTheNextPlayOpensTheBoxAgain) {
    // Stop and refresh must leave the same state behind. The second round also starts from what
    // the first one left, which shows that the box can be opened again.
    for (const bool byRefresh : {false, true}) {
        SCOPED_TRACE(byRefresh ? "refresh" : "stop");
        host.advanceMs(1200);
        playToBoxFrame(65);
        host.advanceMs(2100);
        ASSERT_DOUBLE_EQ(themeAlpha(), 1);
        if (byRefresh)
            orvo::vellix::utils::RefreshManager::refreshRequest();
        else
            player->stopAudio();
        // No tick passes between the call and these checks, so both clips return to frame 2 at
        // once; only the theme's alpha takes time.
        EXPECT_EQ(box().currentFrame(), 2);
        EXPECT_EQ(theme().currentFrame(), 2);
        host.advanceMs(300);
        EXPECT_GT(themeAlpha(), 0);  // fading out over two seconds
        EXPECT_LT(themeAlpha(), 1);
        host.advanceMs(1800);
        EXPECT_DOUBLE_EQ(themeAlpha(), 0);
        // Only the theme fades out; the box stays visible at its rest frame.
        EXPECT_DOUBLE_EQ(boxAlpha(), 1);
        EXPECT_EQ(box().currentFrame(), 2);
        EXPECT_FALSE(song->isPaused());
        player->stopAudio();  // the player is at rest for the next round
    }
    playToBoxFrame(60);  // from frame 2 again, with the frame-61 cue still set
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);
    host.advanceTicks(1);
    host.advanceMs(2100);
    EXPECT_DOUBLE_EQ(themeAlpha(), 1);
}

TEST_F(SongTest, AStopWhileTheThemeFadesInTurnsTheFadeAroundFromWhereItStood) {
    host.advanceMs(1200);
    playToBoxFrame(61);
    // 400 ms are a fraction of the two-second fade, so the stop finds the theme partly visible.
    host.advanceMs(400);
    const double reached = themeAlpha();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    player->stopAudio();
    host.advanceTicks(1);
    // One tick after the stop the alpha is a little below the value reached. A fade-out that began
    // at full alpha would be above it, and one that hid the theme at once would give 0.
    EXPECT_LT(themeAlpha(), reached);
    EXPECT_GT(themeAlpha(), 0);
    host.advanceMs(2100);
    EXPECT_DOUBLE_EQ(themeAlpha(), 0);
}

TEST_F(SongTest, StoppingDuringThePauseStartsTheNextPlayFromTheRestFrame) {
    host.advanceMs(1200);
    playToBoxFrame(30);
    player->pauseAudio();
    player->stopAudio();
    EXPECT_EQ(box().currentFrame(), 2);
    player->playAudio();
    host.advanceTicks(3);
    // Three ticks from the rest frame give 5; resuming from the paused frame 30 would give 33.
    EXPECT_EQ(box().currentFrame(), 5);
}

TEST_F(SongTest, DestroyTurnsSimultaneousAnimationsOffAndLeavesThePlayerFree) {
    song->destroy();
    // The flag is static and shared beyond this song, and the first test sees it true while a song
    // is set up, so destroy has to put it back to false.
    EXPECT_FALSE(AnimatingMCManager::allowSimultaneousAnimations);
    // Playing after destroy must raise no error, even though the page that held the song was built
    // for this player.
    player->playAudio();
    host.advanceTicks(5);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(player->hasEventListener(orvo::events::MediaPlayerEvent::STARTED_PLAYING));
}

}  // namespace
