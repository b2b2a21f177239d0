/*
 * Checks position, volume and duration of a sound, driving it mostly through AudioManager by file
 * name and reading the result from the SoundObject itself, from AudioManager or from the mixer.
 * The fixture loads one sound without playing it, and each test then moves the clock with advance.
 * The mixer's log tells at which point of the file each playback began, which the position alone
 * could not show.
 */
#include "orvo/vellix/audio/SoundObject.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "orvo/vellix/utils/AssetsManagerFixture.hpp"

namespace {

using orvo::vellix::utils::AudioManager;
using platform::Mixer;

// A page sound (local, suppressing, not one-shot) moved, paused and turned down as the page player does.
class SoundObjectTest : public orvo_test::AssetsTest {
protected:
    // The base fixture has to be set up and a movie shown before the sound is loaded. If the sound
    // is not found, the fatal check ends the setup and the test body does not run.
    void SetUp() override {
        AssetsTest::SetUp();
        showMovie(orvo_test::LESSON_1);
        AudioManager::loadSound("page.mp3", true, false, false, true);
        sound = AudioManager::getSound("page.mp3");
        ASSERT_NE(sound, nullptr);
        advance(0);
    }
    // Where each playback started, in ms.
    std::vector<long> starts() const {
        // Only the Started entries count; their offsets are rounded to whole milliseconds so that
        // they compare exactly.
        std::vector<long> out;
        for (const Mixer::LogEntry& e : media->mixer().log())
            if (e.kind == Mixer::LogEntry::Kind::Started) out.push_back(std::lround(e.startMs));
        return out;
    }

    std::shared_ptr<orvo::vellix::audio::SoundObject> sound;
};

TEST_F(SoundObjectTest, PauseAndPlay_ResumeWherePaused) {
    EXPECT_EQ(sound->position(), 0) << "before the first play";
    AudioManager::play("page.mp3");
    advance(300);
    AudioManager::pause("page.mp3");
    EXPECT_DOUBLE_EQ(AudioManager::getPositionOfSound("page.mp3"), 300);
    advance(500);
    EXPECT_DOUBLE_EQ(sound->position(), 300) << "while paused, the last point played";
    AudioManager::play("page.mp3");
    advance(100);
    EXPECT_DOUBLE_EQ(sound->position(), 400);
    AudioManager::stop("page.mp3");
    AudioManager::play("page.mp3");
    // The second playback begins at 300, where the pause left it; the third begins at 0, because a
    // stop, unlike a pause, gives up the position.
    EXPECT_EQ(starts(), (std::vector<long>{0, 300, 0}));
}

// Karaoke and stories read the position: however a sound was stopped, it is back at its start.
TEST_F(SoundObjectTest, AStoppedSoundIsAtPositionZeroHoweverItWasStopped) {
    AudioManager::loadSound("tap.mp3", true, false, false, false);
    struct Case {
        const char* what;
        std::function<void()> stopIt;
    };
    const Case cases[] = {
        {"its own stop", [] { AudioManager::stop("page.mp3"); }},
        {"a suppressing sound played", [] { AudioManager::play("tap.mp3"); }},
        {"a suppressing sound loaded to play at once",
         [] { AudioManager::loadSound("other.mp3", true, true, false, false); }},
        {"every sound stopped", [] { AudioManager::stopAll(); }},
        {"the natural end", [this] { advance(2000); }},
    };
    // Each round starts from a stopped sound and plays it for 300 ms. The check that the position
    // is above 0 makes sure that the later 0 comes from the stop under test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioManager::stopAll();
        AudioManager::play("page.mp3");
        advance(300);
        ASSERT_GT(sound->position(), 0);
        c.stopIt();
        advance(0);
        EXPECT_FALSE(sound->isPlaying());
        EXPECT_EQ(sound->position(), 0);
        EXPECT_EQ(AudioManager::getPositionOfSound("page.mp3"), 0);
    }
}

TEST_F(SoundObjectTest, WritingThePosition_TableOfStates) {
    struct Case {
        const char* what;
        bool playing;
        double value;
        std::vector<long> expectedStarts;
    };
    // Writing to a playing sound starts it a second time, hence two entries: 500.7 is cut to 500,
    // not rounded to 501. Writing to a stopped sound starts nothing by itself, so only the play
    // that follows is logged.
    const Case cases[] = {
        {"while playing: starts again there, in whole ms", true, 500.7, {0, 500}},
        {"while stopped: the next play starts there", false, 200, {200}},
        {"a position that is not a number counts as the start", true, std::nan(""), {0, 0}},
        {"a negative position counts as the start", false, -40, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stop also clears the position left by the round before. Without it, the third case
        // would resume from the 200 of the second and not begin at 0.
        AudioManager::stop("page.mp3");
        media->mixer().clearLog();
        if (c.playing) AudioManager::play("page.mp3");
        AudioManager::setPositionOfSound("page.mp3", c.value);
        if (!c.playing) AudioManager::play("page.mp3");
        EXPECT_EQ(starts(), c.expectedStarts);
    }
}

TEST_F(SoundObjectTest, Volume_AppliesAtOnceAndPlayTakesItsOwn) {
    AudioManager::play("page.mp3");
    AudioManager::setVolumeOfSound("page.mp3", 0.25);
    auto playing = media->mixer().playingChannels();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_FLOAT_EQ(playing[0]->volume(), 0.25f);
    EXPECT_DOUBLE_EQ(sound->volume(), 0.25);
    // A play gives the sound the volume it names, by default 1.
    AudioManager::pause("page.mp3");
    // This holds for resuming too: the 0.25 set before the pause is not kept.
    AudioManager::play("page.mp3");
    EXPECT_DOUBLE_EQ(sound->volume(), 1);
    AudioManager::setVolumeOfSound("page.mp3", 7);
    EXPECT_DOUBLE_EQ(sound->volume(), 1) << "kept to 0..1";
}

TEST_F(SoundObjectTest, Duration_IsTheFilesLength) {
    EXPECT_NEAR(AudioManager::getDurationOfSound("page.mp3"), 1000, 80);
    EXPECT_DOUBLE_EQ(sound->duration(), AudioManager::getDurationOfSound("page.mp3"));
}

}  // namespace
