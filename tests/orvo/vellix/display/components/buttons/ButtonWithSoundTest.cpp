/*
 * Checks a button that plays a sound when tapped, by reading what the mixer logged. SetUp points
 * the settings and the installation at a test asset tree, then shows one button and hands it a
 * sound name. Each test taps, advances the host's clock and compares the starts and stops since
 * its last look, so the order of these steps decides what a look contains.
 */
#include "orvo/vellix/display/components/buttons/ButtonWithSound.hpp"

#include <gtest/gtest.h>

#include "orvo/display/components/buttons/ButtonFixture.hpp"
#include "orvo/vellix/utils/AssetsManagerFixture.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/media/Mixer.hpp"

namespace {

using orvo::vellix::display::components::buttons::ButtonWithSound;
using orvo::vellix::utils::AppPropsManager;
using orvo::vellix::utils::AudioManager;
using Strings = std::vector<std::string>;

class ButtonWithSoundTest : public orvo_test::ButtonFixture {
protected:
    void SetUp() override {
        // The managers are shared by the whole process, so leftovers of an earlier test are
        // dropped before this one's settings go in.
        AppPropsManager::reset();
        orvo::vellix::utils::AssetsManager::reset();
        AudioManager::reset();
        // This lesson is where the bare name tap.mp3 is looked up, which is why the log shows it
        // as {Unit 1}/Lesson 1/tap.mp3.
        settings->values["currentSWFPath"] = orvo_test::LESSON_1;
        AppPropsManager::setPropsObject(settings);
        platform::Installation::setRoot(orvo_test::AssetTree::root().string());
        doc = show(R"({"children": [
            {"kind": "instance", "class": "orvo.vellix.display.components.buttons.ButtonWithSound", "name": "tap",
             "x": 100, "y": 100, "children": [
                {"kind": "shape", "items": [{"rect": [0, 0, 100, 100], "fill": "#FEE300"}]}]}
        ]})");
        button = child<ButtonWithSound>(*doc, "tap");
        ASSERT_TRUE(button);
        // The movie places the button without params, so the test hands over the sound name
        // itself.
        button->initWithParams(platform::MovieParser::parseValue(R"({"sound": "tap.mp3"})", "inline.json",
                                                                 platform::ClassRegistry::instance()));
        listen(button, "tap");
    }
    void TearDown() override {
        // Audio is reset first, while the assets, the settings and the installation root it was
        // used with are still in place.
        AudioManager::reset();
        orvo::vellix::utils::AssetsManager::reset();
        AppPropsManager::reset();
        platform::Installation::reset();
    }
    // What the mixer started and stopped since the last look, files below assets/sounds/.
    Strings played() {
        Strings out;
        // The path of an empty sound name is the folder part alone, and its length is what gets
        // cut off. Logged paths must be at least that long, since substr throws beyond the end.
        const size_t prefix = orvo_test::AssetTree::sound("").size();
        for (const auto& e : host.mixer().log())
            out.push_back((e.kind == platform::Mixer::LogEntry::Kind::Started ? "start " : "stop ") +
                          e.path.substr(prefix));
        host.mixer().clearLog();
        return out;
    }
    // Counts whatever the mixer plays, so it speaks for the tap sound only where no other was
    // started.
    bool tapPlaying() { return host.mixer().playingCount() > 0; }

    std::shared_ptr<orvo_test::RunTimeSettings> settings = std::make_shared<orvo_test::RunTimeSettings>();
    std::shared_ptr<platform::TimelineClip> doc;
    std::shared_ptr<ButtonWithSound> button;
    const std::string tap = "{Unit 1}/Lesson 1/tap.mp3", other = "{Unit 1}/Lesson 1/other.mp3";
};

TEST_F(ButtonWithSoundTest, ATapStopsWhatPlaysThenPlaysItsOwnSoundAndReports) {
    AudioManager::loadSound("other.mp3", false);
    // Advancing by 0 ms lets pending work reach the mixer without moving the time on.
    host.advanceMs(0);
    EXPECT_EQ(played(), Strings{"start " + other});

    host.tap(centre(*button));
    EXPECT_EQ(takeHeard(), Strings{"tap btnClicked"});
    host.advanceMs(0);
    // The order matters: the old sound stops before the new one starts, so the two do not overlap.
    EXPECT_EQ(played(), (Strings{"stop " + other, "start " + tap}));
    // A sound that runs out by itself is logged as a stop too.
    host.advanceMs(1000);
    EXPECT_EQ(played(), Strings{"stop " + tap}) << "it plays to its end";
}

TEST_F(ButtonWithSoundTest, RefreshDeactivationAndDestructionStopItsSound) {
    struct Case {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"refresh", [] { orvo::vellix::utils::RefreshManager::refreshRequest(); }},
        {"deactivate", [this] { button->deactivate(); }},
        {"destroy", [this] { button->destroy(); }},
    };
    for (const Case& c : cases) {
        // The round before may have left the button deactivated, so each one switches it on again.
        // Destruction is the last case, as no round after it needs the button.
        button->activate();
        host.tap(centre(*button));
        // After 100 ms the sound is still running, so the stop seen below comes from the action
        // and not from the sound's own end.
        host.advanceMs(100);
        ASSERT_TRUE(tapPlaying()) << c.name;
        // Called for its clearing: the start entry is thrown away and the next look shows just the
        // stop.
        played();
        c.act();
        host.advanceMs(0);
        EXPECT_EQ(played(), Strings{"stop " + tap}) << c.name;
        EXPECT_EQ(AudioManager::getSound("tap.mp3"), nullptr) << c.name << ": a stopped one-shot leaves";
    }
}

}  // namespace
