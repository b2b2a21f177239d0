#pragma once

// Shared set-up of the course shell's bar and player tests: the headless host (virtual clock, media,
// scripted pointer), every layer's classes, the course settings with the run-time ones a shown lesson
// would have, the static services at their start state, a small installation folder of generated page
// sounds, and small library artwork for the player and the bar bound to their classes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "orvo/OrvoClasses.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AssetsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/MovieParser.hpp"
#include "support/GeneratedFiles.hpp"
#include "vu/tamble/TambleClasses.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace tamble_test {

inline const char* const LESSON = "externalSWF/{Unit 1}/Lesson 1/root.json";
inline const char* const OTHER_LESSON = "externalSWF/{Unit 1}/Lesson 2/root.json";

// Page sounds of known lengths in two lesson folders, made once and kept between runs.
class PageSounds {
public:
    static const std::filesystem::path& root() {
        static const std::filesystem::path folder = make();
        return folder;
    }

private:
    static std::filesystem::path make() {
        return test_support::madeOnce("tamble-page-sounds-1", [](const std::filesystem::path& building) {
            const std::vector<std::pair<std::string, int>> files = {
                {"{Unit 1}/Lesson 1/page.mp3", 1000},
                {"{Unit 1}/Lesson 1/long.mp3", 3000},
                {"{Unit 1}/Lesson 1/tap.mp3", 300},
                {"{Unit 1}/Lesson 2/page.mp3", 2000},
            };
            for (const auto& [name, ms] : files)
                test_support::writeTone(building / "assets/sounds" / name, ms, 330);
        });
    }
};

// A three-look button body of 40 by 40 about its centre; frame colours tell the looks apart.
#define TAMBLE_TEST_BUTTON(NAME, CLASS)                                                                   \
    "\"" NAME "\": {\"class\": \"" CLASS                                                                  \
    "\", \"frames\": 3, \"children\": ["                                                                  \
    "{\"kind\": \"shape\", \"frames\": 1, \"items\": [{\"circle\": [0, 0, 20], \"fill\": \"#40A50A\"}]}," \
    "{\"kind\": \"shape\", \"frames\": 2, \"items\": [{\"circle\": [0, 0, 20], \"fill\": \"#1A6AA0\"}]}," \
    "{\"kind\": \"shape\", \"frames\": 3, \"items\": [{\"circle\": [0, 0, 20], \"fill\": \"#9A9A9A\"}]}]}"

// The player: play at (40, 40), stop at (100, 40), the seek bar from (140, 30) with a 200 px guide bar,
// the volume control at (140, 60): mute button at its x 10, five steps 20 apart from its x 40.
inline const std::string PLAYER_SYMBOLS =
    std::string(TAMBLE_TEST_BUTTON("PlayButton",
                                   "vu.tamble.display.components.audioplayer.buttons."
                                   "AudioPlayerPlayButton")) +
    "," +
    TAMBLE_TEST_BUTTON("StopButton",
                       "vu.tamble.display.components.audioplayer.buttons.AudioPlayerStopButton") +
    "," +
    TAMBLE_TEST_BUTTON("MuteButton",
                       "vu.tamble.display.components.audioplayer.volumecontrol.AudioPlayerVolumeButton") +
    R"(,
    "Handle": {"class": "vu.tamble.display.components.audioplayer.progresscontrol.AudioPlayerHandle", "frames": 2,
      "children": [{"kind": "shape", "items": [{"circle": [0, 0, 8], "fill": "#FE9F00"}]}]},
    "Played": {"class": "vu.tamble.display.components.audioplayer.progresscontrol.AudioPlayerProgressBar",
      "children": [{"kind": "shape", "items": [{"rect": [0, -3, 10, 6], "fill": "#0091FB"}]}]},
    "Seek": {"class": "vu.tamble.display.components.audioplayer.progresscontrol.AudioPlayerProgressControl",
      "children": [
        {"kind": "shape", "items": [{"rect": [0, -3, 200, 6], "fill": "#DDDDDD"}]},
        {"kind": "instance", "symbol": "Played"},
        {"kind": "instance", "symbol": "Handle"}]},
    "Step": {"class": "vu.tamble.display.components.audioplayer.volumecontrol.AudioPlayerVolumeIndicator", "frames": 2,
      "children": [{"kind": "shape", "frames": 1, "items": [{"rect": [-7, -7, 14, 14], "fill": "#CCCCCC"}]},
                   {"kind": "shape", "frames": 2, "items": [{"rect": [-7, -7, 14, 14], "fill": "#40A50A"}]}]},
    "Volume": {"class": "vu.tamble.display.components.audioplayer.volumecontrol.AudioPlayerVolumeControl",
      "children": [
        {"kind": "instance", "symbol": "MuteButton", "x": 10, "scaleX": 0.4, "scaleY": 0.4},
        {"kind": "instance", "symbol": "Step", "x": 40}, {"kind": "instance", "symbol": "Step", "x": 60},
        {"kind": "instance", "symbol": "Step", "x": 80}, {"kind": "instance", "symbol": "Step", "x": 100},
        {"kind": "instance", "symbol": "Step", "x": 120}]},
    "Player": {"class": "vu.tamble.display.components.audioplayer.TambleAudioPlayer", "children": [
      {"kind": "shape", "items": [{"roundRect": [0, 0, 380, 80, 20], "fill": "#FFFFFF"}]},
      {"kind": "instance", "symbol": "PlayButton", "x": 40, "y": 40},
      {"kind": "instance", "symbol": "StopButton", "x": 100, "y": 40},
      {"kind": "instance", "symbol": "Seek", "x": 140, "y": 30},
      {"kind": "instance", "symbol": "Volume", "x": 140, "y": 60}]})";

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() {
        using namespace orvo::vellix::utils;
        platform::ClassRegistry::reset();
        platform::FrameScriptQueue::reset();
        RefreshManager::clear();
        AudioManager::reset();
        AssetsManager::reset();
        AppPropsManager::reset();
        auto& r = platform::ClassRegistry::instance();
        platform::registerPlatformClasses(r);
        orvo::registerOrvoClasses(r);
        vu::tamble::registerTambleClasses(r);
        settings = std::make_shared<vu::tamble::props::TambleProps1b>();
        AppPropsManager::setPropsObject(settings);
        settings->setProp("pathToRoot", "app:");
        settings->setProp("currentSWFPath", LESSON);
        settings->setProp("hasTouchscreen", false);
        platform::Installation::setRoot(PageSounds::root().string());
    }
    ~ShellFixture() override {
        using namespace orvo::vellix::utils;
        AudioManager::reset();
        AssetsManager::reset();
        RefreshManager::clear();
        AppPropsManager::reset();
        platform::Installation::reset();
        platform::FrameScriptQueue::reset();
        platform::ClassRegistry::reset();
    }

    // Parses library artwork and binds its classed symbols, as loading the library movie does.
    void bindArtwork(const std::string& symbols) {
        movies.push_back(std::make_unique<platform::MovieDescription>(platform::MovieParser::parse(
            "{\"symbols\": {" + symbols + "}}", "library.json", platform::ClassRegistry::instance())));
        for (const auto& [name, symbol] : movies.back()->symbols)
            if (!symbol->className.empty())
                platform::ClassRegistry::instance().bindSymbol(symbol->className, symbol);
    }
    template <class T>
    std::shared_ptr<T> make(const std::string& className) {
        return std::dynamic_pointer_cast<T>(platform::ClassRegistry::instance().create(className));
    }

    void advance(double ms) { host.advanceMs(ms); }
    platform::Mixer& mixer() { return host.mixer(); }
    // Where the channels of a file started, in ms into the sound, oldest first.
    std::vector<double> startsOf(const std::string& file) const {
        std::vector<double> starts;
        for (const auto& e : const_cast<platform::HeadlessHost&>(host).mixer().log())
            if (e.kind == platform::Mixer::LogEntry::Kind::Started && e.path.find(file) != std::string::npos)
                starts.push_back(e.startMs);
        return starts;
    }

    platform::HeadlessHost host;
    std::shared_ptr<vu::tamble::props::TambleProps1b> settings;
    std::vector<std::unique_ptr<platform::MovieDescription>> movies;
};

}  // namespace tamble_test
