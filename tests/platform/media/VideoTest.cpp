#include <gtest/gtest.h>

#include <cmath>

#include "MediaTest.hpp"
#include "platform/core/Error.hpp"
#include "platform/media/StageVideo.hpp"
#include "platform/media/Video.hpp"
#include "platform/media/VideoStream.hpp"

using namespace platform;

namespace {

// Counts of what the streams have sent, with the last error text. A completeAt of -1 means no end
// has come yet.
struct Notices {
    int metadata = 0, complete = 0, errors = 0;
    std::string error;
    double completeAt = -1;
};

// Adds stream helpers to the media fixture. The listeners write into the member n through this,
// and streams opened in one test all count into the same n, so tests that loop over files reset it
// for each round.
class VideoTest : public MediaTest {
protected:
    // Opens the file and lets the opening finish. The listeners are attached before open(), so
    // neither the metadata nor an error can be missed.
    std::shared_ptr<VideoStream> openStream(const std::string& path) {
        auto s = VideoStream::create();
        listen(s);
        s->open(path);
        scheduler.drainTurns();
        return s;
    }
    void listen(const std::shared_ptr<VideoStream>& s) {
        s->addEventListener(VideoStream::METADATA, [this](Event&) { ++n.metadata; });
        s->addEventListener(VideoStream::PLAY_COMPLETE, [this](Event&) {
            ++n.complete;
            n.completeAt = scheduler.nowMs();
        });
        s->addEventListener(Event::IO_ERROR, [this](Event& e) {
            ++n.errors;
            n.error = dynamic_cast<TextEvent&>(e).text();
        });
    }
    // Moves the clock so the stream's time is `seconds` (to within a frame tick).
    void playUntil(const std::shared_ptr<VideoStream>& s, double seconds) {
        // The step is worked out from the stream's present time, so tick rounding does not add up
        // over several calls: from 0.5 to 1.5 it is 1000 ms. A target already passed gives 0,
        // since the clock cannot go back. The stream must be playing, or its time will not follow.
        scheduler.advanceBy(std::max(0.0, (seconds - s->time()) * 1000));
    }
    // A missing frame gives a value with a red part of 0xad = 173, which is too low for isRed()
    // and too high for isBlue(), so both checks fail instead of reading a null frame.
    static uint32_t centre(const std::shared_ptr<const BitmapData>& frame) {
        return frame ? frame->getPixel(frame->width() / 2, frame->height() / 2) : 0xdeadbeef;
    }
    // The limits leave room for the small colour shifts of lossy video. The shift binds tighter
    // than the mask, so each term is one 8-bit channel, and any alpha bits above them are ignored.
    static bool isRed(uint32_t rgb) {
        return (rgb >> 16 & 0xff) > 200 && (rgb >> 8 & 0xff) < 50 && (rgb & 0xff) < 50;
    }
    static bool isBlue(uint32_t rgb) {
        return (rgb >> 16 & 0xff) < 50 && (rgb >> 8 & 0xff) < 50 && (rgb & 0xff) > 200;
    }

    Notices n;
};

TEST_F(VideoTest, OpensOnALaterTurnAndShowsThePictureOfTheMomentWithItsSoundOnTheMixer) {
    struct Case {
        std::string video, audio;
    };
    for (const Case& c : {Case{"libx264", "aac"}, Case{"mpeg4", "libmp3lame"}}) {
        SCOPED_TRACE(c.video + "/" + c.audio);
        n = Notices{};
        auto s = VideoStream::create();
        listen(s);
        s->open(files.redBlueMp4(c.video, c.audio));
        EXPECT_EQ(n.metadata, 0);  // never inside open()
        EXPECT_TRUE(s->isOpening());
        scheduler.drainTurns();
        ASSERT_EQ(n.metadata, 1) << n.error;
        EXPECT_NEAR(s->duration(), 2.0, 0.05);
        EXPECT_EQ(s->videoWidth(), 64);
        EXPECT_EQ(s->videoHeight(), 48);
        EXPECT_TRUE(isRed(centre(s->currentFrame())));  // the first picture shows before playing

        s->play();
        playUntil(s, 0.5);
        EXPECT_TRUE(isRed(centre(s->currentFrame()))) << std::hex << centre(s->currentFrame());
        ASSERT_TRUE(s->hasAudio());
        auto channels = mixer.playingChannels();
        ASSERT_EQ(channels.size(), 1u);
        // The stream counts in seconds and the channel in milliseconds. Sound and picture must
        // share one time, hence the very small tolerance.
        EXPECT_NEAR(channels[0]->position(), s->time() * 1000, 1e-6);
        playUntil(s, 1.5);
        EXPECT_TRUE(isBlue(centre(s->currentFrame()))) << std::hex << centre(s->currentFrame());
        EXPECT_NEAR(channels[0]->position(), s->time() * 1000, 1e-6);
        s->close();
        EXPECT_EQ(mixer.playingCount(), 0u);
        EXPECT_EQ(s->currentFrame(), nullptr);
    }
    EXPECT_TRUE(uncaught.empty());
}

TEST_F(VideoTest, PlayingToTheEndSendsOneNoticeAndAPausedOrClosedStreamSendsNone) {
    auto s = openStream(files.redBlueMp4());
    s->play();
    playUntil(s, 1.0);
    s->pause();
    // About one second of film is left, so 5000 ms would reach the end if the pause did not hold.
    scheduler.advanceBy(5000);
    EXPECT_EQ(n.complete, 0);
    EXPECT_DOUBLE_EQ(s->time(), 1.0);
    s->resume();
    double resumedAt = scheduler.nowMs();
    scheduler.advanceBy(3000);
    ASSERT_EQ(n.complete, 1);
    // The notice is due once the remaining time has passed after resume(), not before, and at most
    // one frame tick later.
    EXPECT_GE(n.completeAt, resumedAt + (s->duration() - 1.0) * 1000);
    EXPECT_LT(n.completeAt, resumedAt + (s->duration() - 1.0) * 1000 + scheduler.frameMs() + 1e-6);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_DOUBLE_EQ(s->time(), s->duration());
    EXPECT_EQ(mixer.playingCount(), 0u);
    s->resume();  // at the end: nothing
    scheduler.advanceBy(3000);
    EXPECT_EQ(n.complete, 1);

    // At the end resume() does nothing, while play() starts over, so red must show again.
    s->play();  // from the start again
    playUntil(s, 0.3);
    EXPECT_TRUE(isRed(centre(s->currentFrame())));
    s->close();
    scheduler.advanceBy(3000);
    EXPECT_EQ(n.complete, 1);
}

TEST_F(VideoTest, SeekShowsThePictureThereForwardAndBackEvenWhilePaused) {
    auto s = openStream(files.redBlueMp4());
    s->play();
    playUntil(s, 0.2);
    s->pause();
    // The stream stays paused through these seeks, so the picture has to change by the seek
    // itself, without a tick of the clock.
    s->seek(1.6);
    EXPECT_DOUBLE_EQ(s->time(), 1.6);
    EXPECT_TRUE(isBlue(centre(s->currentFrame())));
    s->seek(0.1);
    EXPECT_TRUE(isRed(centre(s->currentFrame())));
    s->seek(99);  // kept to the duration
    EXPECT_DOUBLE_EQ(s->time(), s->duration());
    // Not-a-number goes to the start and raises nothing, unlike setVolume(), which refuses it.
    s->seek(std::nan(""));
    EXPECT_DOUBLE_EQ(s->time(), 0);
    // Seeking while paused must not start the sound.
    EXPECT_EQ(mixer.playingCount(), 0u);

    s->resume();
    s->seek(1.2);  // a playing stream plays on from there, its sound too
    auto channels = mixer.playingChannels();
    ASSERT_EQ(channels.size(), 1u);
    // The sound is started at the sought point: 1.2 s is 1200 ms.
    EXPECT_DOUBLE_EQ(channels[0]->position(), 1200);
    scheduler.advanceBy(200);
    EXPECT_NEAR(s->time(), 1.4, 1e-9);
    EXPECT_TRUE(isBlue(centre(s->currentFrame())));
}

TEST_F(VideoTest, VolumeReachesTheSoundAtOnceAndStopAllLeavesTheVideoAlone) {
    auto s = openStream(files.redBlueMp4());
    s->setVolume(0.5);
    s->play();
    scheduler.advanceBy(300);
    auto channels = mixer.playingChannels();
    ASSERT_EQ(channels.size(), 1u);
    // The volume was set before there was any channel, so the stream has to remember it and pass
    // it on when play() starts the sound.
    EXPECT_DOUBLE_EQ(channels[0]->volume(), 0.5);
    s->setVolume(0.2);
    EXPECT_NEAR(channels[0]->volume(), 0.2, 1e-6);
    EXPECT_THROW(s->setVolume(std::nan("")), ArgumentError);
    mixer.stopAll();
    EXPECT_TRUE(channels[0]->isPlaying());
    s->pause();
    // The channel handle taken earlier shows that pausing stops the very channel that was playing.
    EXPECT_FALSE(channels[0]->isPlaying());
}

TEST_F(VideoTest, AFileThatCannotPlayGivesAClearErrorNeverAnEndAndTheStreamStillOpensTheNext) {
    // The WAV file is readable, but has no picture to play, so it must fail as a video too.
    for (const std::string& bad :
         {files.missing("intro.mp4"), files.corrupt("broken.mp4"), files.toneWav()}) {
        SCOPED_TRACE(bad);
        n = Notices{};
        auto s = VideoStream::create();
        listen(s);
        s->open(bad);
        // Asking to play before the failure is known must not turn into a start or an end notice
        // later.
        s->play();
        scheduler.drainTurns();
        EXPECT_EQ(n.errors, 1);
        EXPECT_NE(n.error.find("'" + bad + "'"), std::string::npos) << n.error;
        EXPECT_EQ(n.metadata, 0);
        scheduler.advanceBy(3000);
        EXPECT_EQ(n.complete, 0);
        EXPECT_EQ(s->currentFrame(), nullptr);
        // With nothing open these calls must neither throw nor spoil the stream for the open()
        // that follows.
        s->pause();
        s->seek(1);
        s->resume();

        s->open(files.redBlueMp4());
        scheduler.drainTurns();
        EXPECT_EQ(n.metadata, 1);
        EXPECT_TRUE(isRed(centre(s->currentFrame())));
    }
    EXPECT_TRUE(uncaught.empty());
}

TEST_F(VideoTest, ADamagedMiddlePlaysThroughToItsEnd) {
    auto s = openStream(files.damaged(files.redBlueMp4()));
    ASSERT_EQ(n.metadata, 1) << n.error;
    s->play();
    // Thirty steps of 100 ms make 3 s, more than the two-second film needs, so the end has to come
    // in spite of the damage.
    for (int i = 0; i < 30; ++i) scheduler.advanceBy(100);
    EXPECT_EQ(n.complete, 1);
    // The last picture stays up after the end; it goes when the stream is closed.
    EXPECT_TRUE(s->currentFrame());
    EXPECT_TRUE(uncaught.empty());
}

TEST_F(VideoTest, PlayAskedBeforeTheFileIsOpenStartsWhenItIsAndAVideoWithoutSoundStillEnds) {
    auto s = VideoStream::create();
    listen(s);
    s->open(files.silentMp4());
    s->play();
    scheduler.drainTurns();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(s->hasAudio());
    // With no sound channel to follow, the end must come from the clock and the film's own
    // duration.
    scheduler.advanceBy(1100);
    EXPECT_EQ(n.complete, 1);
    uint32_t rgb = centre(s->currentFrame());
    EXPECT_GT(rgb >> 8 & 0xff, 100u) << std::hex << rgb;  // green
}

TEST_F(VideoTest, AScriptedStandInPlaysForItsDurationOrCannotPlayAtAll) {
    auto s = VideoStream::create();
    listen(s);
    // The colour is opaque red, with alpha in the top byte, so the usual centre check works on the
    // made-up picture.
    s->openScripted(ScriptedVideo{.durationSeconds = 0.5, .colour = 0xffff0000});
    EXPECT_EQ(n.metadata, 0);
    scheduler.drainTurns();
    ASSERT_EQ(n.metadata, 1);
    EXPECT_DOUBLE_EQ(s->duration(), 0.5);
    EXPECT_TRUE(isRed(centre(s->currentFrame())));
    s->play();
    scheduler.advanceBy(600);
    EXPECT_EQ(n.complete, 1);

    // The same stream is used again and n is not reset, so the count of ends must stay at the 1
    // from the first round.
    s->openScripted(ScriptedVideo{.durationSeconds = 0.5, .playable = false});
    s->play();
    scheduler.drainTurns();
    EXPECT_EQ(n.errors, 1);
    scheduler.advanceBy(2000);
    EXPECT_EQ(n.complete, 1);
    // A duration of zero is refused inside the call itself, not by a later error event.
    EXPECT_THROW(s->openScripted(ScriptedVideo{.durationSeconds = 0}), ArgumentError);
}

TEST_F(VideoTest, TheStagePlaneShowsTheCurrentPictureInItsViewportUntilEmptied) {
    auto plane = media.stageVideo();
    ASSERT_TRUE(plane);
    // The provider is fetched once and called again after each change, so it must look at the
    // plane's present state on every call. It gives a picture when there is both a stream and a
    // viewport with a size.
    auto provider = media.underlayProvider();
    EXPECT_FALSE(provider());
    auto s = openStream(files.redBlueMp4());
    plane->attachStream(s);
    EXPECT_FALSE(provider());  // no viewport yet
    plane->setViewport(Rect::of(0, 0, 1024, 768));
    s->play();
    playUntil(s, 1.5);
    auto underlay = provider();
    ASSERT_TRUE(underlay);
    // The same frame object is handed on, not a copy or an older picture.
    EXPECT_EQ(underlay->frame, s->currentFrame());
    EXPECT_TRUE(isBlue(centre(underlay->frame)));
    EXPECT_DOUBLE_EQ(underlay->viewport.width, 1024);
    plane->setViewport(Rect::of(0, 0, 0, 0));
    EXPECT_FALSE(provider());
    // A usable viewport is put back first, so the empty result that follows can come from the
    // missing stream alone.
    plane->setViewport(Rect::of(10, 10, 100, 100));
    plane->attachStream(nullptr);
    EXPECT_FALSE(provider());

    MediaServices::Options none;
    none.stageVideoPlane = false;
    EXPECT_EQ(MediaServices(scheduler, none).stageVideo(), nullptr);
}

TEST_F(VideoTest, TheVideoObjectShowsThePictureAtItsOwnSizeAndNothingAtSizeZero) {
    auto video = std::make_shared<Video>(32, 24);
    EXPECT_DOUBLE_EQ(video->width(), 32);
    auto s = openStream(files.redBlueMp4());
    video->attachStream(s);
    s->play();
    playUntil(s, 1.5);
    ASSERT_TRUE(video->bitmapData());
    EXPECT_EQ(video->bitmapData()->width(), 32);
    EXPECT_EQ(video->bitmapData()->height(), 24);
    EXPECT_TRUE(isBlue(video->bitmapData()->getPixel(16, 12)));
    video->setWidth(1024);
    video->setHeight(768);
    EXPECT_DOUBLE_EQ(video->width(), 1024);
    // This point lies near the far corner of 1024 by 768, so the picture must have been redrawn to
    // fill the new size, not left in its old 32 by 24 corner.
    EXPECT_TRUE(isBlue(video->bitmapData()->getPixel(1000, 700)));
    video->setWidth(0);
    video->setHeight(0);
    EXPECT_EQ(video->bitmapData(), nullptr);
    EXPECT_DOUBLE_EQ(video->width(), 0);
    video->setWidth(64);
    video->setHeight(48);
    s->close();  // nothing to show: transparent
    // getPixel32 includes alpha, so 0 means fully transparent; getPixel could not tell that from
    // black.
    EXPECT_EQ(video->bitmapData()->getPixel32(32, 24), 0u);
    video.reset();  // the stream outlives the object that showed it
    s->open(files.redBlueMp4());
    s->play();
    scheduler.drainTurns();
    scheduler.advanceBy(500);
    EXPECT_TRUE(uncaught.empty());
}

}  // namespace
