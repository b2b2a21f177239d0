/*
 * Checks the static sound manager against the mixer's own log, so the comparison is with what was
 * really played. loadSound() registers a sound at once, under an ID that for local sounds contains
 * the movie path, and the file arrives in a later scheduler turn. A one-shot leaves the registry
 * at its natural end or when stopped by name, while page sounds and repeating music stay after
 * they end. The tests move time with advance() and read the log with played(), which also empties
 * it.
 */
#include "orvo/vellix/utils/AudioManager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "orvo/vellix/utils/AssetsManagerFixture.hpp"
#include "platform/media/SoundDecoder.hpp"

namespace {

using orvo::vellix::utils::AudioManager;
using platform::Mixer;

// The page audio player as the sound manager sees it: it stops its own page sound.
class FakePlayer : public orvo::vellix::interfaces::IAudioPlayer {
public:
    void activate() override {}
    void deactivate() override {}
    void destroy() override {}
    void playAudio() override { AudioManager::play(source); }
    void pauseAudio() override { AudioManager::pause(source); }
    void stopAudio() override {
        // Counts the stop made by setSource() too, so tests set it to zero just before the step
        // they measure.
        ++stops;
        AudioManager::stop(source);
    }
    void setSource(const std::string& name) override {
        // Must come before the new name is stored, because stopAudio() stops whatever source names
        // at that moment.
        stopAudio();
        source = name;
        // Registers the name as a page sound that does not start on arrival; it waits for
        // playAudio().
        AudioManager::loadSound(name, true, false, false, true);
    }
    int progress() const override { return static_cast<int>(AudioManager::getPositionOfSound(source)); }

    std::string source;
    int stops = 0;
};

class AudioManagerTest : public orvo_test::AssetsTest {
protected:
    void SetUp() override {
        // The base set-up has to run first: it creates the settings object that showMovie() writes
        // to.
        AssetsTest::SetUp();
        showMovie(orvo_test::LESSON_1);
    }

    // The mixer's starts and stops, as "start <file>@<ms>" and "stop <file> <why>", files below
    // assets/sounds/.
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const Mixer::LogEntry& e : mixer().log()) {
            // Cuts the sounds folder off by length without comparing it, so logged paths must lie
            // below that folder.
            std::string file = e.path.substr(orvo_test::AssetTree::sound("").size());
            if (e.kind == Mixer::LogEntry::Kind::Started) {
                // The number is the place in the sound where playback begins, not the clock time:
                // a restart 200 ms into a test still reads "@0".
                out.push_back("start " + file + "@" + std::to_string(std::lround(e.startMs)));
            } else {
                // "all" stands for the mixer stopping everything at once. "halt" covers the
                // remaining reasons, and the tests meet it where the manager stops a single sound.
                const char* why = e.reason == Mixer::StopReason::NaturalEnd ? "end"
                                  : e.reason == Mixer::StopReason::StopAll  ? "all"
                                                                            : "halt";
                out.push_back("stop " + file + " " + why);
            }
        }
        // Emptying the log makes the next call cover only what happened since; a bare played()
        // throws earlier entries away.
        mixer().clearLog();
        return out;
    }
    std::vector<std::string> registry() const {
        std::vector<std::string> ids;
        for (const auto& s : AudioManager::sounds()) ids.push_back(s->ID());
        return ids;
    }
    using Strings = std::vector<std::string>;
    static constexpr const char* TAP = "{Unit 1}/Lesson 1/tap.mp3";
    static constexpr const char* OTHER = "{Unit 1}/Lesson 1/other.mp3";
    static constexpr const char* PAGE = "{Unit 1}/Lesson 1/page.mp3";
    // A local sound's ID is the movie path, an underscore and the name, such as "externalSWF/{Unit
    // 1}/Lesson 1/root.json_tap.mp3". A global sound has its bare name as ID.
    const std::string lesson1 = std::string(orvo_test::LESSON_1) + "_";
};

TEST_F(AudioManagerTest, SoundIDs_FollowTheMovieShownAtEachCall) {
    AudioManager::loadSound("tap.mp3");
    // The arguments after the name, as these tests use them: stop other sounds first, play on
    // arrival, global, page sound of the player, callback at the end, repeat.
    AudioManager::loadSound("correct.mp3", false, true, true);
    EXPECT_EQ(registry(), (Strings{lesson1 + "tap.mp3", "correct.mp3"}));
    advance(0);

    showMovie(orvo_test::LESSON_2);
    // The previous movie's local sound can't be reached by name any more.
    AudioManager::stop("tap.mp3");
    EXPECT_EQ(AudioManager::getSound("tap.mp3"), nullptr);
    EXPECT_EQ(AudioManager::getPositionOfSound("tap.mp3"), 0);
    // No stop entry for tap.mp3: stop() looked for the Lesson 2 ID and found nothing, so the sound
    // of Lesson 1 went on playing.
    EXPECT_EQ(played(), (Strings{std::string("start ") + TAP + "@0", "start correct.mp3@0"}));
    // A name of the new movie is another sound, with its own file.
    AudioManager::loadSound("tap.mp3", false);
    advance(0);
    EXPECT_EQ(played(), Strings{"start {Unit 1}/Lesson 2/tap.mp3@0"});
    AudioManager::clear();
    EXPECT_TRUE(AudioManager::sounds().empty());
}

TEST_F(AudioManagerTest, OneShot_PlaysOnArrivalAndLeavesAtItsEnd) {
    AudioManager::loadSound("tap.mp3");
    EXPECT_EQ(mixer().playingCount(), 0u) << "nothing plays before the file arrives";
    advance(0);
    auto first = AudioManager::getSound("tap.mp3");
    ASSERT_NE(first, nullptr);
    // Far beyond the 400 ms of the tone, so its natural end falls within this step.
    advance(1500);
    EXPECT_EQ(played(), (Strings{std::string("start ") + TAP + "@0", std::string("stop ") + TAP + " end"}));
    EXPECT_TRUE(AudioManager::sounds().empty());

    // A tap after the end makes a new sound and loads the file again.
    AudioManager::loadSound("tap.mp3");
    auto second = AudioManager::getSound("tap.mp3");
    EXPECT_NE(second, first);
    // The duration comes from the decoded file and is 0 until that has arrived.
    EXPECT_EQ(second->duration(), 0) << "its file is still loading";
    advance(0);
    EXPECT_GT(second->duration(), 0);
    EXPECT_EQ(played(), Strings{std::string("start ") + TAP + "@0"});
}

TEST_F(AudioManagerTest, SecondTap_RestartsFromTheStartAndStillLeavesAtItsEnd) {
    AudioManager::loadSound("tap.mp3");
    advance(0);
    // Stops halfway through the 400 ms tone, so the second request meets a sound that is still
    // playing.
    advance(200);
    AudioManager::loadSound("tap.mp3");
    // The second request reuses the registered sound; a new object would show up as a second
    // entry.
    EXPECT_EQ(registry(), Strings{lesson1 + "tap.mp3"});
    advance(1500);
    EXPECT_EQ(played(), (Strings{std::string("start ") + TAP + "@0", std::string("stop ") + TAP + " halt",
                                 std::string("start ") + TAP + "@0", std::string("stop ") + TAP + " end"}));
    EXPECT_TRUE(AudioManager::sounds().empty()) << "the manager listened again after the restart";
}

TEST_F(AudioManagerTest, SuppressionAndRepeats_TableOfOrders) {
    struct Case {
        const char* what;
        std::function<void()> act;
        Strings expected;
    };
    const std::string tap = TAP, other = OTHER;
    const Case cases[] = {
        {"a suppressing request while another file loads stops nothing: both start",
         [] {
             AudioManager::loadSound("tap.mp3");
             AudioManager::loadSound("other.mp3");
         },
         {"start " + tap + "@0", "start " + other + "@0"}},
        {"a second tap while the file still loads: it plays once, when the file arrives",
         [] {
             AudioManager::loadSound("tap.mp3");
             AudioManager::loadSound("tap.mp3");
         },
         {"start " + tap + "@0"}},
        {"a suppressing request stops what plays",
         [this] {
             AudioManager::loadSound("tap.mp3");
             // Lets the file arrive and play for 100 of its 400 ms. Without this step the row
             // would repeat the first one, where both files are still loading and nothing is
             // stopped.
             advance(100);
             AudioManager::loadSound("other.mp3");
         },
         {"start " + tap + "@0", "stop " + tap + " halt", "start " + other + "@0"}},
        {"a non-suppressing one-shot asked again while it plays goes on undisturbed",
         [this] {
             AudioManager::loadSound("tap.mp3", false);
             advance(100);
             AudioManager::loadSound("tap.mp3", false);
         },
         {"start " + tap + "@0"}},
        {"the registered object's kind decides: a non-suppressing call still suppresses",
         [this] {
             AudioManager::loadSound("tap.mp3");
             advance(100);
             AudioManager::loadSound("other.mp3", false);
             advance(100);
             // The first call registered tap.mp3 as suppressing, and the false passed here does
             // not change that. At 200 ms both sounds are still playing, so both are halted,
             // tap.mp3 itself included, before it starts again from 0.
             AudioManager::loadSound("tap.mp3", false, true, false, false, [] {});
         },
         {"start " + tap + "@0", "start " + other + "@0", "stop " + tap + " halt", "stop " + other + " halt",
          "start " + tap + "@0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one mixer and one registry. clear() empties the registry, stopAll() ends
        // whatever may still sound, and played() drops the entries these two have caused.
        AudioManager::clear();
        mixer().stopAll();
        played();
        c.act();
        // Brings the files asked for last. No time passes, so no row sees a natural end.
        advance(0);
        EXPECT_EQ(played(), c.expected);
    }
}

TEST_F(AudioManagerTest, Callback_RunsOnlyAtANaturalEndBeforeCompleteAndIsThenForgotten) {
    int calls = 0;
    bool registeredDuringCallback = false;
    auto callback = [&] {
        ++calls;
        // Looked up inside the callback, because afterwards the one-shot has left the registry and
        // the order could no longer be told.
        registeredDuringCallback = AudioManager::getSound("tap.mp3") != nullptr;
    };

    // Stopped by name: gone, and the callback never runs.
    AudioManager::loadSound("tap.mp3", true, true, false, false, callback);
    advance(100);
    AudioManager::stop("tap.mp3");
    EXPECT_TRUE(AudioManager::sounds().empty());
    // Longer than any tone here, so a natural end that still ran the callback would have raised
    // the count.
    advance(2000);
    EXPECT_EQ(calls, 0);

    // Stopped by stopAll: it stays, and the stored callback runs at a later natural end.
    AudioManager::loadSound("tap.mp3", true, true, false, false, callback);
    advance(100);
    AudioManager::stopAll();
    EXPECT_EQ(registry(), Strings{lesson1 + "tap.mp3"});
    advance(2000);
    EXPECT_EQ(calls, 0);
    // Played by name without a callback of its own: the one given to loadSound() is still stored
    // and runs at this end.
    AudioManager::play("tap.mp3");
    advance(2000);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(registeredDuringCallback) << "the callback runs before the sound leaves the registry";
    EXPECT_TRUE(AudioManager::sounds().empty());

    // A sound that stays: a later play without a callback runs nothing.
    AudioManager::loadSound("page.mp3", true, false);
    advance(0);
    // page.mp3 was registered without play on arrival and stays after its end, so it can be played
    // twice. This first play raises calls from 1 to 2; the second play leaves it at 2, as the
    // callback was dropped once it had run.
    AudioManager::play("page.mp3", 1, false, [&] { ++calls; });
    advance(2000);
    AudioManager::play("page.mp3");
    advance(2000);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(registry(), Strings{lesson1 + "page.mp3"});
}

TEST_F(AudioManagerTest, Callback_ThatPlaysItsOwnSoundAgainKeepsTheChainGoing) {
    // A sequence that repeats one sound three times, each end asking for the next pass.
    int ends = 0;
    // The lambda refers to its own variable, so it has to be a named std::function that lives
    // until the last pass has ended.
    std::function<void()> again = [&] {
        // The first end makes ends 1 and asks again, the second makes it 2 and asks again, the
        // third makes it 3 and stops. The initial request and two more give three passes.
        if (++ends < 3) AudioManager::loadSound("tap.mp3", true, true, false, false, again);
    };
    AudioManager::loadSound("tap.mp3", true, true, false, false, again);
    advance(0);
    // 4500 ms in total, against three passes of 400 ms, so an unwanted fourth start would appear
    // in the log.
    for (int i = 0; i < 3; ++i) advance(1500);
    EXPECT_EQ(ends, 3) << "every pass ran its callback";
    EXPECT_EQ(played(), (Strings{std::string("start ") + TAP + "@0", std::string("stop ") + TAP + " end",
                                 std::string("start ") + TAP + "@0", std::string("stop ") + TAP + " end",
                                 std::string("start ") + TAP + "@0", std::string("stop ") + TAP + " end"}));
    EXPECT_TRUE(AudioManager::sounds().empty()) << "the last pass leaves the registry";
}

TEST_F(AudioManagerTest, BackgroundMusic_RepeatsSurvivesStopAllAndStopsWithEverything) {
    AudioManager::loadSound("music.mp3", false, true, true, false, nullptr, true);
    advance(0);
    // Read from the loaded sound, so the waits below follow the decoded length and not the nominal
    // one of the generated tone.
    const double length = AudioManager::sounds().front()->duration();
    AudioManager::loadSound("page.mp3");  // suppressing: stopAll() leaves the music alone
    advance(0);
    // Just past one length of the music, nominally 500 ms: it ends once and starts again, while
    // the 1000 ms of page.mp3 are not over and give no end entry.
    advance(length + 100);
    EXPECT_EQ(played(), (Strings{"start music.mp3@0", std::string("start ") + PAGE + "@0",
                                 "stop music.mp3 end", "start music.mp3@0"}));
    EXPECT_EQ(registry(), (Strings{"music.mp3", lesson1 + "page.mp3"}));
    // A new request while it plays changes nothing.
    AudioManager::loadSound("music.mp3", false, true, true, false, nullptr, true);

    // Every sound of the runtime, also one outside the registry.
    mixer().play(platform::SoundDecoder::decode(orvo_test::AssetTree::sound("correct.mp3")));
    // The three sounds still play after this step: correct.mp3 lasts 300 ms, and page.mp3 has run
    // for only about 700 of its 1000 ms.
    advance(100);
    played();
    // With both arguments false the call reaches beyond the registry. The two registered sounds
    // are halted one by one, and the sound started directly on the mixer ends with the reason
    // "all".
    AudioManager::stopAll(false, false);
    EXPECT_EQ(mixer().playingCount(), 0u);
    // Time for several repeats, so music that restarted by itself would leave a start entry.
    advance(3 * length);
    EXPECT_EQ(played(), (Strings{"stop music.mp3 halt", std::string("stop ") + PAGE + " halt",
                                 "stop correct.mp3 all"}));
}

TEST_F(AudioManagerTest, BackgroundMusic_StoppedWhileItsFileReloads_DoesNotComeBack) {
    AudioManager::loadSound("music.mp3", false, true, true, false, nullptr, true);
    advance(0);
    const double length = AudioManager::sounds().front()->duration();
    // Up to the end notice, without the turn that brings the reloaded file.
    auto& clock = static_cast<platform::VirtualClock&>(runtime.clock());
    // Runs single ticks instead of advance(), which would also run the posted reload. Setting the
    // clock to the next tick time first moves the music forward step by step until its end.
    while (mixer().playingCount() > 0) {
        clock.setNow(runtime.scheduler().nextTickTime());
        runtime.scheduler().runTick();
    }
    ASSERT_TRUE(runtime.scheduler().hasPosts()) << "the reload is on its way";
    AudioManager::stopAll(false, false);
    advance(3 * length);
    // The reloaded file arrives during the last step, yet no second start is logged: stopping in
    // between also cancelled the repeat.
    EXPECT_EQ(played(), (Strings{"start music.mp3@0", "stop music.mp3 end"}));
}

TEST_F(AudioManagerTest, PlayerSounds_AreStoppedThroughThePlayer) {
    auto player = std::make_shared<FakePlayer>();
    AudioManager::audioPlayer = player;
    // Three visited pages leave three page sounds registered.
    player->setSource("page.mp3");
    showMovie(orvo_test::HOME);
    player->setSource("home.mp3");
    showMovie(orvo_test::LESSON_1);
    // This sound is already registered under the same ID, so the four setSource() calls leave
    // three page sounds: Lesson 1's page.mp3, home.mp3 and Lesson 1's tap.mp3. That is the 3 in
    // the table.
    player->setSource("page.mp3");
    player->setSource("tap.mp3");  // Lesson 1's tap.mp3, as a page sound
    AudioManager::loadSound("music.mp3", false, true, true, false, nullptr, true);
    advance(0);

    struct Case {
        const char* what;
        std::function<void()> act;
        int stopAudioCalls;
    };
    const Case cases[] = {
        {"stopAll() stops the player once per registered page sound", [] { AudioManager::stopAll(); }, 3},
        {"stopAll(true) leaves the player alone", [] { AudioManager::stopAll(true); }, 0},
        {"a suppressing one-shot stops the player",
         [] { AudioManager::loadSound("correct.mp3", true, true, true); }, 3},
        {"a non-suppressing one-shot leaves it", [] { AudioManager::loadSound("other.mp3", false); }, 0},
        {"pressing play stops other sounds but not the player", [&] { player->playAudio(); }, 0},
    };
    // The rows run one after another on the same registry, so what a row loads is still there for
    // the next one; only the stop count starts again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->stops = 0;
        c.act();
        EXPECT_EQ(player->stops, c.stopAudioCalls);
    }
    // Everything but the repeating music ends in this time, and the log is then emptied for the
    // last part.
    advance(2000);
    played();

    // Pressing play: other sounds stop, the music and the player do not.
    AudioManager::loadSound("other.mp3", false);
    // Brings other.mp3 100 ms into its 600, so that pressing play has something to stop.
    advance(100);
    player->stops = 0;
    player->playAudio();
    EXPECT_EQ(player->stops, 0);
    Strings withoutMusic;
    // The music may end and repeat at any point of these steps, depending on the time already
    // passed, so its entries are left out of the comparison.
    for (const std::string& line : played())
        if (line.find("music.mp3") == std::string::npos) withoutMusic.push_back(line);
    EXPECT_EQ(withoutMusic,
              (Strings{std::string("start ") + OTHER + "@0", std::string("stop ") + OTHER + " halt",
                       std::string("start ") + TAP + "@0"}));
    EXPECT_EQ(mixer().playingCount(), 2u) << "the page sound and the music";
}

TEST_F(AudioManagerTest, PlayerSound_AtItsEndMakesThePlayerStopAndStays) {
    auto player = std::make_shared<FakePlayer>();
    AudioManager::audioPlayer = player;
    player->setSource("page.mp3");
    // Pressed before the file has arrived: it plays when the file comes.
    player->playAudio();
    EXPECT_EQ(mixer().playingCount(), 0u);
    advance(0);
    EXPECT_EQ(mixer().playingCount(), 1u);
    // setSource() has already counted a stop; from zero, the 1 below can only be the manager's
    // call at the end of the sound.
    player->stops = 0;
    advance(1500);
    EXPECT_EQ(player->stops, 1);
    // Unlike a one-shot, a page sound stays registered after its end, so it can be played again.
    EXPECT_EQ(registry(), Strings{lesson1 + "page.mp3"});
    EXPECT_EQ(played(), (Strings{std::string("start ") + PAGE + "@0", std::string("stop ") + PAGE + " end"}));

    // Pressed and stopped again before the file arrives: nothing plays.
    showMovie(orvo_test::LESSON_2);
    player->setSource("tap.mp3");
    player->playAudio();
    // The press was only remembered while the file was loading; this stop withdraws it, so the
    // arriving file stays silent.
    player->stopAudio();
    advance(2000);
    EXPECT_TRUE(played().empty());
}

TEST_F(AudioManagerTest, Clear_EmptiesTheRegistryAndCancelsWhatStillLoads) {
    AudioManager::clear();  // nothing was ever registered
    AudioManager::loadSound("music.mp3", false, true, true, false, nullptr, true);
    advance(0);
    // The music is the only registered sound at this point, so front() is the music.
    const double length = AudioManager::sounds().front()->duration();
    AudioManager::loadSound("tap.mp3", false);
    AudioManager::loadSound("page.mp3", true, false);
    AudioManager::loadSound("correct.mp3", false, true, true);
    // Starts the one-shot and the global sound beside the music. page.mp3 is loaded without play
    // on arrival and stays silent, which is why clear() causes no halt entry for it.
    advance(0);
    AudioManager::loadSound("other.mp3", false);  // still loading when cleared
    played();
    AudioManager::clear();
    EXPECT_TRUE(AudioManager::sounds().empty());
    // Several lengths of the music, so a repeat or a late start of other.mp3 would be logged.
    advance(3 * length);
    // The music was left to play on, unnoticed: it ends and does not repeat. The late file plays nothing.
    EXPECT_EQ(played(),
              (Strings{std::string("stop ") + TAP + " halt", "stop correct.mp3 halt", "stop music.mp3 end"}));
}

TEST_F(AudioManagerTest, NamesNotRegistered_DoNothing) {
    // The registry is empty here, so these calls find no sound under the name and must return
    // without throwing; the getters answer 0 or null.
    AudioManager::play("tap.mp3");
    AudioManager::pause("tap.mp3");
    AudioManager::stop("tap.mp3", true);
    AudioManager::setPositionOfSound("tap.mp3", 100);
    AudioManager::setVolumeOfSound("tap.mp3", 0.5);
    EXPECT_EQ(AudioManager::getPositionOfSound("tap.mp3"), 0);
    EXPECT_EQ(AudioManager::getDurationOfSound("tap.mp3"), 0);
    EXPECT_EQ(AudioManager::getSound("tap.mp3"), nullptr);
    // A global sound is out of reach of the local-only operations.
    AudioManager::loadSound("correct.mp3", false, true, true);
    advance(100);
    // The name is looked up with the movie path in front, as lesson1 + "correct.mp3", but the
    // global sound is registered as "correct.mp3" alone.
    EXPECT_EQ(AudioManager::getSound("correct.mp3"), nullptr);
    EXPECT_EQ(AudioManager::getPositionOfSound("correct.mp3"), 0);
    AudioManager::pause("correct.mp3");
    EXPECT_EQ(mixer().playingCount(), 1u);
    // Asked directly, the sound gives a position above 0. The 0 from getPositionOfSound()
    // therefore means "not found" and not "not started".
    EXPECT_TRUE(AudioManager::sounds().front()->position() > 0);
}

}  // namespace
