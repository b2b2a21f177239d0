/*
 * Runs generated audio files through loading, caching, mixing and device output, and checks the
 * samples, positions and notices that come out. Nothing happens until the test moves the
 * scheduler: drainTurns() delivers load answers, while advanceBy() and advanceTicks() move
 * playback and bring end notices. Samples are read either by mixing at the current moment, through
 * AudioOutput::pull() as a device would, or from a tap on the mixer. Samples are interleaved
 * stereo at 44.1 frames per millisecond, so buffer sizes and offsets are frame counts times
 * AudioOutput::CHANNELS.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "MediaTest.hpp"
#include "platform/core/Error.hpp"
#include "platform/media/AudioOutput.hpp"

using namespace platform;

namespace {

using SoundTest = MediaTest;

// The largest absolute sample over both channels, so a negative swing counts as much as a positive
// one; an empty or silent buffer gives 0.
float peak(const std::vector<float>& samples) {
    float p = 0;
    for (float s : samples) p = std::max(p, std::abs(s));
    return p;
}

// Mixes the given number of stereo frames at the present clock time. The clock does not move here,
// so two calls in a row render the same stretch of sound and can be compared sample by sample.
std::vector<float> mixNow(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * AudioOutput::CHANNELS);
    mixer.mixCurrent(out.data(), frames);
    return out;
}

// What a channel's end listener has seen. The -1 values lie outside the range of real times and
// positions, so they show that no notice has come.
struct Notices {
    int complete = 0;
    double positionAtNotice = -1;
    double timeAtNotice = -1;
};

// Counts end notices on the channel and records the clock and the position at that moment. The
// listener holds n by reference, so n must live as long as the channel can still send. It holds
// the channel weakly, because a strong pointer stored in the channel's own listener would keep the
// channel alive for good.
Notices& watch(const std::shared_ptr<SoundChannel>& channel, Scheduler& scheduler, Notices& n) {
    channel->addEventListener(SoundChannel::SOUND_COMPLETE,
                              [&n, &scheduler, weak = std::weak_ptr(channel)](Event&) {
                                  ++n.complete;
                                  n.timeAtNotice = scheduler.nowMs();
                                  if (auto c = weak.lock()) n.positionAtNotice = c->position();
                              });
    return n;
}

TEST_F(SoundTest, AnyFileFfmpegReadsDecodesToStereoAtTheOutputRateOnALaterTurn) {
    struct Case {
        std::string path;
        double lengthMs;
        double toleranceMs;  // encoders pad compressed formats a little
    };
    // The WAV tolerances allow for rounding to whole frames: one frame lasts 1000 / 44100 = 0.023
    // ms, so 0.03 is just over one frame and 0.05 about two.
    for (const Case& c : {Case{files.toneWav(), 1000, 0.03}, Case{files.toneMp3(), 1000, 60},
                          Case{files.toneM4a(), 1000, 60}, Case{files.shortMonoWav(), 250, 0.05}}) {
        SCOPED_TRACE(c.path);
        auto request = SoundRequest::load(c.path);
        int completes = 0;
        request->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
        EXPECT_FALSE(request->isDone());  // never inside the call
        scheduler.drainTurns();
        ASSERT_EQ(completes, 1);
        ASSERT_TRUE(request->sound());
        EXPECT_NEAR(request->sound()->lengthMs(), c.lengthMs, c.toleranceMs);
        std::vector<float> pcm(
            request->sound()->samples(),
            request->sound()->samples() + request->sound()->frames() * AudioOutput::CHANNELS);
        EXPECT_GT(peak(pcm), 0.3f);  // audible in both channels
        // Even indexes hold the first channel and odd ones the second. Two neighbouring frames are
        // added up because a tone may cross zero at one of them, which would look like silence.
        EXPECT_GT(std::abs(pcm[2 * 100]) + std::abs(pcm[2 * 101]), 0.0f);
        EXPECT_GT(std::abs(pcm[2 * 100 + 1]) + std::abs(pcm[2 * 101 + 1]), 0.0f);
    }
    EXPECT_TRUE(uncaught.empty());
}

TEST_F(SoundTest, MissingOrUndecodableFilesSendAClearErrorAndLaterLoadsStillWork) {
    std::filesystem::path empty = std::filesystem::path(files.dir()) / "empty.mp3";
    std::ofstream(empty).close();
    struct Case {
        std::string path;
        std::string reason;
    };
    for (const Case& c :
         {Case{files.missing("gone.mp3"), "no such file"}, Case{files.corrupt("noise.mp3"), ""},
          Case{empty.string(), ""}, Case{files.dir(), "not a regular file"},
          Case{files.silentMp4(), "no audio stream"}}) {
        SCOPED_TRACE(c.path);
        auto request = SoundRequest::load(c.path);
        std::string error;
        bool completed = false;
        request->addEventListener(Event::IO_ERROR,
                                  [&](Event& e) { error = dynamic_cast<TextEvent&>(e).text(); });
        request->addEventListener(Event::COMPLETE, [&](Event&) { completed = true; });
        scheduler.drainTurns();
        EXPECT_FALSE(completed);
        EXPECT_EQ(request->sound(), nullptr);
        EXPECT_NE(error.find("'" + c.path + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A good file is loaded after each bad one, so a failure that leaves the loader stuck
        // shows up next to the case that caused it.
        EXPECT_TRUE(load(files.toneWav()));
    }
    EXPECT_TRUE(uncaught.empty());
}

TEST_F(SoundTest, ADamagedMiddleStillDecodesAroundTheDamage) {
    auto sound = load(files.damaged(files.toneMp3()));
    ASSERT_TRUE(sound);
    // The undamaged tone lasts 1000 ms. The wide range accepts the loss of some audio around the
    // damage, but not a decode that gives up near the start.
    EXPECT_GT(sound->lengthMs(), 300);
    EXPECT_LT(sound->lengthMs(), 1100);
}

TEST_F(SoundTest, DecodingOnTheWorkerAnswersOnTheMainLoopInRequestOrder) {
    media.soundLoader().setUseWorker(true);
    std::vector<std::string> answers;
    std::vector<std::shared_ptr<SoundRequest>> requests;
    auto mainThread = std::this_thread::get_id();
    bool offThread = false;
    for (const std::string& path :
         {files.toneMp3(), files.missing("x.mp3"), files.toneWav(), files.toneMp3()}) {
        auto r = SoundRequest::load(path);
        // The path is copied because this listener runs in drainTurns(), after the loop's list of
        // strings is gone. The other captures are locals that outlive the drain.
        auto note = [&, path](Event& e) {
            // Or-ing keeps the flag set once a single answer has come on another thread, even if
            // later answers come on the right one.
            offThread |= std::this_thread::get_id() != mainThread;
            answers.push_back(e.type() + " " + path);
        };
        r->addEventListener(Event::COMPLETE, note);
        r->addEventListener(Event::IO_ERROR, note);
        requests.push_back(r);
    }
    // Waiting for the worker first separates the two steps: all decoding is finished here, so an
    // answer list that is still empty proves that finishing a decode does not itself call
    // listeners.
    media.soundLoader().waitUntilIdle();
    EXPECT_TRUE(answers.empty());  // decoded, but answered only by the loop
    scheduler.drainTurns();
    EXPECT_FALSE(offThread);
    EXPECT_EQ(answers,
              (std::vector<std::string>{"complete " + files.toneMp3(), "ioError " + files.missing("x.mp3"),
                                        "complete " + files.toneWav(), "complete " + files.toneMp3()}));
    // The first and last requests name the same file, so they must share one Sound object and not
    // merely equal samples.
    EXPECT_EQ(requests[0]->sound(), requests[3]->sound());
}

TEST_F(SoundTest, EachFileIsDecodedOnceUntilItChanges) {
    auto copy = std::filesystem::path(files.dir()) / "cached-copy.wav";
    std::filesystem::copy_file(files.toneWav(), copy, std::filesystem::copy_options::overwrite_existing);
    auto first = load(copy.string());
    auto second = load(copy.string());
    EXPECT_EQ(first, second);
    EXPECT_EQ(media.soundLoader().decodeCount(), 1u);

    std::filesystem::copy_file(files.shortMonoWav(), copy, std::filesystem::copy_options::overwrite_existing);
    // Both copies may be written within one step of the file system's clock. Moving the time five
    // seconds on makes sure the rewritten file carries a different timestamp.
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(5));
    auto changed = load(copy.string());
    EXPECT_NEAR(changed->lengthMs(), 250, 0.05);
    EXPECT_EQ(media.soundLoader().decodeCount(), 2u);
}

// Copies of the one-second tone under names of their own, so each is a file of its own to the cache.
std::vector<std::string> toneCopies(const MediaFiles& files, int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        auto copy = std::filesystem::path(files.dir()) / ("lru-" + std::to_string(i) + ".wav");
        std::filesystem::copy_file(files.toneWav(), copy, std::filesystem::copy_options::overwrite_existing);
        paths.push_back(copy.string());
    }
    return paths;
}

// The cache keeps at most its bound of sounds alive by itself, and lets the least recently used go first.
TEST_F(SoundTest, TheCacheStaysWithinItsBoundAndLetsTheLeastRecentlyUsedGo) {
    auto paths = toneCopies(files, 4);
    auto& loader = media.soundLoader();
    const size_t one = load(paths[0])->bytes();  // the request's sound is let go at once
    // Measuring the size put file 0 in the cache. It has to go again, or the first step below
    // would find it there and count 0 decodes instead of 1.
    loader.clearCache();
    loader.setCacheLimit(2 * one + one / 2);  // room for two
    // Loads the file and returns how many decodes that took: 0 when it was found, 1 when it had to
    // be read again. The byte bound is checked after each load, not just at the end.
    auto decodesOf = [&](const std::string& path) {
        uint64_t before = loader.decodeCount();
        load(path);  // nothing outside the cache keeps the sound
        EXPECT_LE(loader.cachedBytes(), 2 * one + one / 2);
        return loader.decodeCount() - before;
    };
    struct Step {
        int file;
        uint64_t decodes;
    };
    // 0 and 1 fill the cache; 0 used again is the more recent, so 2 pushes 1 out and 0 stays.
    for (Step step :
         {Step{0, 1}, Step{1, 1}, Step{0, 0}, Step{2, 1}, Step{0, 0}, Step{1, 1}, Step{3, 1}, Step{2, 1}}) {
        // The later steps run on from there: with 0 used after 2, loading 1 pushes 2 out, loading
        // 3 pushes 0 out, and loading 2 pushes 1 out and needs a decode. Files 3 and 2 remain,
        // which is the two sounds' worth of bytes checked after the loop.
        SCOPED_TRACE(step.file);
        EXPECT_EQ(decodesOf(paths[step.file]), step.decodes);
    }
    EXPECT_EQ(loader.cachedBytes(), 2 * one);
    // Lowering the limit must evict at once, without waiting for the next load.
    loader.setCacheLimit(one);
    EXPECT_EQ(loader.cachedBytes(), one);
    loader.setCacheLimit(0);
    EXPECT_EQ(loader.cachedBytes(), 0u);
}

// A sound that plays is never freed under it, whatever the cache lets go, and a new load of its file (the
// next pass of a background loop) gets the same samples at once, without decoding them again.
TEST_F(SoundTest, APlayingSoundOutlivesItsEvictionAndIsFoundAgainWithoutADecode) {
    auto paths = toneCopies(files, 3);
    auto& loader = media.soundLoader();
    // With a limit of 0 the cache keeps nothing by itself, so from here on the playing channel is
    // what holds the first sound.
    loader.setCacheLimit(0);
    auto channel = mixer.play(load(paths[0]), 0, 1);
    std::weak_ptr<const Sound> playing = channel->sound();
    load(paths[1]);
    load(paths[2]);
    EXPECT_EQ(loader.cachedBytes(), 0u);
    ASSERT_FALSE(playing.expired());
    EXPECT_GT(peak(mixNow(mixer, 2048)), 0.4f);

    uint64_t decodes = loader.decodeCount();
    // Comparing pointers shows that the load returned the very object being played, not a second
    // copy with equal samples.
    EXPECT_EQ(load(paths[0]), channel->sound());
    EXPECT_EQ(loader.decodeCount(), decodes);
    // Once nothing holds it, it is gone, and a load decodes it again.
    channel->stop();
    channel.reset();
    // The sound is checked after two ticks, not straight after stop(), so the mixer has had time
    // to drop its own hold on the channel.
    scheduler.advanceTicks(2);
    EXPECT_TRUE(playing.expired());
    load(paths[0]);
    EXPECT_EQ(loader.decodeCount(), decodes + 1);
}

TEST_F(SoundTest, PositionFollowsTheClockAndAHaltKeepsTheLastPointWithoutAnEndNotice) {
    auto sound = load(files.toneWav());
    Notices n;
    auto channel = mixer.play(sound, 200, 1);
    watch(channel, scheduler, n);
    EXPECT_DOUBLE_EQ(channel->position(), 200);
    double t0 = scheduler.nowMs();
    scheduler.advanceBy(300);
    // The expected position is the start offset plus the clock time that passed: 200 + 300 = 500
    // ms.
    EXPECT_DOUBLE_EQ(channel->position(), 200 + scheduler.nowMs() - t0);
    channel->stop();
    double stoppedAt = channel->position();
    EXPECT_DOUBLE_EQ(stoppedAt, 500);
    EXPECT_FALSE(channel->isPlaying());
    // The halted sound had 500 ms left, so 2000 ms would bring a natural end and its notice if the
    // channel were still running.
    scheduler.advanceBy(2000);
    EXPECT_DOUBLE_EQ(channel->position(), stoppedAt);
    EXPECT_EQ(n.complete, 0);
    channel->stop();  // a second halt changes nothing
    // One entry comes from the start and one from the first halt. A third would mean the repeated
    // stop() was logged as well.
    ASSERT_EQ(mixer.log().size(), 2u);
    EXPECT_EQ(mixer.log()[1].kind, Mixer::LogEntry::Kind::Stopped);
    EXPECT_EQ(mixer.log()[1].reason, Mixer::StopReason::Halted);
    EXPECT_DOUBLE_EQ(mixer.log()[1].positionMs, 500);
}

TEST_F(SoundTest, TheEndNoticeComesOnceAtTheNaturalEndOnTheMainLoop) {
    auto sound = load(files.toneWav());  // 1000 ms
    struct Case {
        double startMs;
        double endsAtMs;  // clock time after the start at which it ends
    };
    // A start at 400 leaves 600 ms of the 1000. A start at 5000 lies past the end, so the sound
    // ends at once with its position held to the sound's length, yet still sends its notice on a
    // later turn.
    for (const Case& c : {Case{0, 1000}, Case{400, 600}, Case{5000, 0}}) {
        SCOPED_TRACE(c.startMs);
        Notices n;
        double t0 = scheduler.nowMs();
        auto channel = mixer.play(sound, c.startMs);
        watch(channel, scheduler, n);
        EXPECT_EQ(n.complete, 0);  // never inside play()
        // Goes to 1 ms before the end. The case that ends at 0 skips this, since the clock cannot
        // be moved by -1.
        if (c.endsAtMs > 1) {
            scheduler.advanceBy(c.endsAtMs - 1);
            EXPECT_EQ(n.complete, 0);
        }
        // Together with the step above this reaches one frame past the end. The end may fall
        // between two ticks, and the notice then waits for the next one, so it may be up to a
        // frame late but never early.
        scheduler.advanceBy(scheduler.frameMs() + 1);
        EXPECT_EQ(n.complete, 1);
        EXPECT_GE(n.timeAtNotice, t0 + c.endsAtMs);
        EXPECT_LT(n.timeAtNotice, t0 + c.endsAtMs + scheduler.frameMs() + 1e-9);
        EXPECT_DOUBLE_EQ(n.positionAtNotice, sound->lengthMs());
        EXPECT_FALSE(channel->isPlaying());
        scheduler.advanceBy(2000);
        EXPECT_EQ(n.complete, 1);
        EXPECT_EQ(mixer.log().back().reason, Mixer::StopReason::NaturalEnd);
    }
}

TEST_F(SoundTest, ChannelsMixTogetherOutliveTheirStarterAndStopAllSilencesThemAll) {
    auto sound = load(files.toneWav());
    auto one = mixer.play(sound, 0, 0.5);
    auto alone = mixNow(mixer, 512);
    auto two = mixer.play(sound, 0, 0.5);
    auto both = mixNow(mixer, 512);
    // The clock stands still between the two mixes, so sample i is the same moment of the tone in
    // both. Two equal channels must add up to twice one.
    for (size_t i = 0; i < both.size(); ++i) ASSERT_NEAR(both[i], 2 * alone[i], 1e-6);

    std::weak_ptr<SoundChannel> orphan = mixer.play(sound, 0, 1);  // nobody keeps it
    EXPECT_FALSE(orphan.expired());
    EXPECT_EQ(mixer.playingCount(), 3u);
    auto videoTrack = mixer.playForVideo(sound, 0, 1);

    Notices n1, n2;
    watch(one, scheduler, n1);
    watch(two, scheduler, n2);
    scheduler.advanceBy(100);
    mixer.stopAll();
    EXPECT_FALSE(one->isPlaying());
    EXPECT_FALSE(two->isPlaying());
    // The mixer held the last strong pointer to this channel, so stopping it must also free it.
    EXPECT_TRUE(orphan.expired());
    EXPECT_TRUE(videoTrack->isPlaying());  // the video that plays it stops it
    EXPECT_EQ(mixer.playingCount(), 1u);
    scheduler.advanceBy(2000);
    EXPECT_EQ(n1.complete + n2.complete, 0);
    EXPECT_NEAR(one->position(), 100, scheduler.frameMs());
    int stoppedByAll = 0;
    for (auto& e : mixer.log())
        if (e.kind == Mixer::LogEntry::Kind::Stopped && e.reason == Mixer::StopReason::StopAll)
            ++stoppedByAll;
    // The two named channels and the orphan; the video's track must not be logged as stopped by
    // this call.
    EXPECT_EQ(stoppedByAll, 3);
}

TEST_F(SoundTest, VolumeChangesApplyAtOnceAndBadValuesAreRefused) {
    auto sound = load(files.toneWav());
    auto channel = mixer.play(sound, 100, 1);
    float full = peak(mixNow(mixer, 2048));
    EXPECT_NEAR(full, 0.5f, 0.02f);
    channel->setVolume(0.25);
    // The same stretch is mixed again at a quarter of the volume: a peak of about 0.5 becomes
    // about 0.125.
    EXPECT_NEAR(peak(mixNow(mixer, 2048)), full * 0.25f, 1e-4f);
    channel->setVolume(0);
    EXPECT_EQ(peak(mixNow(mixer, 2048)), 0.0f);
    channel->setVolume(7);  // kept to the range
    EXPECT_DOUBLE_EQ(channel->volume(), 1);
    EXPECT_THROW(channel->setVolume(std::nan("")), ArgumentError);
    EXPECT_THROW(mixer.play(sound, 0, std::numeric_limits<double>::infinity()), ArgumentError);
    EXPECT_THROW(mixer.play(sound, -1), ArgumentError);
    EXPECT_THROW(mixer.play(nullptr), ArgumentError);
    // The refused play() calls must not leave a half-started channel behind, so just the first one
    // is counted.
    EXPECT_EQ(mixer.playingCount(), 1u);
}

TEST_F(SoundTest, TheDeviceHearsTheNewestMixerAndTheOlderOneAgainOnceTheNewerGoes) {
    auto sound = load(files.toneWav());
    mixer.play(sound, 100, 1);
    // Pulls through the static device entry point, which names no mixer, so the result shows which
    // one the device is connected to.
    auto pulled = [] {
        std::vector<float> out(1024 * AudioOutput::CHANNELS);
        AudioOutput::pull(out.data(), 1024);
        return peak(out);
    };
    EXPECT_GT(pulled(), 0.4f);
    {
        MediaServices::Options quiet;
        // Keeps the clock from pulling audio for the inner services, so the explicit pulls are the
        // ones that ask for it.
        quiet.pullWithClock = false;
        MediaServices inner(scheduler, quiet);
        EXPECT_EQ(&MediaServices::current(), &inner);
        EXPECT_EQ(pulled(), 0.0f);  // nothing plays on the newer one
    }
    EXPECT_EQ(&MediaServices::current(), &media);
    EXPECT_GT(pulled(), 0.4f);
}

// The device asks for its next buffer some time after a sound was started; the onset must not be lost to
// that wait, or the consonant that opens a letter's sound is cut off.
TEST_F(SoundTest, ASoundsFirstSamplesReachTheDeviceUnclippedAndThenRunOnWithoutGaps) {
    std::vector<float> ramp(2 * 44100);  // one second, every sample different and not silent
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.1f + 0.8f * static_cast<float>(i) / ramp.size();
    auto sound = std::make_shared<Sound>("ramp.wav", ramp);
    MediaServices::Options device;
    device.pullWithClock = false;  // only the pulls below, as an audio device makes them
    // Being the newest services, these receive the static pulls below in place of the fixture's
    // own.
    MediaServices deviceMedia(scheduler, device);
    constexpr int kBuffer = 512;
    for (double startMs : {0.0, 250.0}) {
        SCOPED_TRACE(startMs);
        auto channel = deviceMedia.mixer().play(sound, startMs, 1);
        scheduler.advanceTicks(1);  // the clock runs on a frame before the device pulls
        // Two buffers are pulled back to back so that the check also covers the seam between them,
        // where a gap or repeat would show.
        std::vector<float> out(2 * kBuffer * AudioOutput::CHANNELS);
        AudioOutput::pull(out.data(), kBuffer);
        AudioOutput::pull(out.data() + kBuffer * AudioOutput::CHANNELS, kBuffer);
        // At 250 ms the start is frame 250 * 44.1 = 11025, so the first float expected is
        // ramp[22050].
        size_t first = static_cast<size_t>(sound->frameAt(startMs)) * AudioOutput::CHANNELS;
        for (size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], ramp[first + i]) << i;
        // Without this the first round's sound would be mixed into the second round's pulls.
        channel->stop();
    }
}

TEST_F(SoundTest, TheHeadlessPullRendersExactlyWhatTheClockPlays) {
    auto sound = load(files.toneWav());
    std::vector<float> heard;
    mixer.setTap([&](const float* s, int frames) {
        heard.insert(heard.end(), s, s + frames * AudioOutput::CHANNELS);
    });
    scheduler.advanceTicks(1);
    // Drops what was rendered before the sound started, so the length below counts from the start
    // of playing.
    heard.clear();
    auto channel = mixer.play(sound, 0, 1);
    // Half a second should give about 500 * 44.1 = 22050 frames, give or take one tick, because
    // audio is pulled a whole tick at a time.
    scheduler.advanceBy(500);
    // Every pulled frame from the start on is the sound's own sample, in order, with no gap or repeat.
    ASSERT_NEAR(static_cast<double>(heard.size()) / AudioOutput::CHANNELS, 500 * 44.1,
                44.1 * scheduler.frameMs());
    const float* pcm = sound->samples();
    size_t offset = 0;
    while (offset < heard.size() && heard[offset] == 0.0f && heard[offset + 1] == 0.0f) offset += 2;
    // If all that was heard were silence, the comparison loop below would run zero times and pass.
    ASSERT_LT(offset, heard.size());
    auto lead = static_cast<double>(offset / 2) / 44.1;
    EXPECT_LT(lead, scheduler.frameMs() + 1);  // it starts with the tick it was started in
    // The sound may itself begin with zero samples, which cannot be told from the silence before
    // it. Leading silence is skipped on both sides so that the first audible frames line up.
    size_t firstSample = 0;
    while (pcm[firstSample] == 0.0f && pcm[firstSample + 1] == 0.0f) firstSample += 2;
    for (size_t i = offset, j = firstSample; i < heard.size(); ++i, ++j)
        ASSERT_FLOAT_EQ(heard[i], pcm[j]) << i;
}

}  // namespace
