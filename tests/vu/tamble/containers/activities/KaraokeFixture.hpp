#pragma once

// Shared set-up of the karaoke and song tests: the headless host on the virtual clock, every layer's
// classes, a small component library with the karaoke dot, guide pictures written to the pixel rules, and
// a stand-in page audio player whose position the test sets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/events/MediaPlayerEvent.hpp"
#include "orvo/vellix/interfaces/IAudioPlayer.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieParser.hpp"
#include "support/GeneratedFiles.hpp"
#include "support/TambleRuntime.hpp"

namespace karaoke_test {

// The page audio player as the karaoke components see it: the test moves its position and presses it.
class FakePlayer : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::IAudioPlayer {
public:
    void playAudio() override { send(orvo::events::MediaPlayerEvent::STARTED_PLAYING); }
    void pauseAudio() override { send(orvo::events::MediaPlayerEvent::PAUSED); }
    void stopAudio() override {
        position = 0;
        send(orvo::events::MediaPlayerEvent::STOPPED_PLAYING);
    }
    void setSource(const std::string&) override { stopAudio(); }
    int progress() const override { return position; }

    int position = 0;

private:
    void send(const char* type) { dispatchEvent(orvo::events::MediaPlayerEvent(type)); }
};

// One column of a guide picture: '.' nothing drawn, 'b' path blue, 'r' red marker, 'g' green marker.
// The drawn pixel of column x stands at y = 6 + x % 3, so neighbouring points differ.
inline int guideY(int x) { return 6 + x % 3; }

// Writes a guide picture, 10 pixels high, losslessly (PPM turned into PNG).
inline void writeGuide(const std::filesystem::path& file, const std::string& columns) {
    std::filesystem::create_directories(file.parent_path());
    const int w = static_cast<int>(columns.size()), h = 10;
    const auto ppm = file.string() + ".ppm";
    {
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << w << " " << h << "\n255\n";
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char rgb[3] = {0, 0, 0};
                const char c = columns[static_cast<size_t>(x)];
                if (y == guideY(x) && c != '.') {
                    if (c == 'b') rgb[2] = 200;
                    if (c == 'r') rgb[0] = 255;
                    if (c == 'g') rgb[1] = 255;
                }
                out.write(reinterpret_cast<const char*>(rgb), 3);
            }
    }
    test_support::runFfmpeg("-i '" + ppm + "' '" + file.string() + "'");
    std::filesystem::remove(ppm);
}

// Two parts of five points each, then two points after the last marker.
inline const char* const TWO_PARTS = "bbbbrbbbbrbb";
// Four parts of three points each.
inline const char* const FOUR_PARTS = "bbrbbrbbrbbr";

class KaraokeFixture : public ::testing::Test {
protected:
    KaraokeFixture() {
        previousSink = test_support::startTambleRuntime(
            host, errors, "externalSWF/{Unit 1}/Lesson 1/Activity 3/root.json", root().string());
        if (!orvo::vellix::library::LibraryManager::isLoaded()) ADD_FAILURE() << "karaoke test library not loaded";
        player = orvo::display::core::CoreMC::make<FakePlayer>();
        host.stage().addChild(player);
        orvo::vellix::utils::AudioManager::audioPlayer = player;
    }
    ~KaraokeFixture() override {
        for (const auto& page : pages)
            if (auto clip = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(page)) clip->destroy();
        pages.clear();
        test_support::stopTambleRuntime(previousSink);
    }

    static const std::filesystem::path& root() {
        static const std::filesystem::path folder =
            test_support::madeOnce("tamble-karaoke-1", [](const std::filesystem::path& building) {
                std::filesystem::create_directories(building);
                std::ofstream(building / "library.json") << R"({"documentClass": "vu.tamble.library.Library",
                  "symbols": {"KaraokeDot": {"class": "vu.tamble.containers.activities.karaokesong.KaraokeDot",
                    "children": [{"kind": "shape", "items": [{"circle": [0, -5, 5], "fill": "#FE1200"}]}]}}})";
                writeGuide(building / "guides/two.png", TWO_PARTS);
                writeGuide(building / "guides/four.png", FOUR_PARTS);
            });
        return folder;
    }

    // Parses the page, puts it on the stage and runs its scripts.
    std::shared_ptr<platform::TimelineClip> showPage(const std::string& json) {
        movies.push_back(std::make_unique<platform::MovieDescription>(
            platform::MovieParser::parse(json, "karaoke-page.json", platform::ClassRegistry::instance())));
        auto page = platform::Instantiator::document(*movies.back());
        host.stage().addChild(page);
        platform::FrameScriptQueue::drainAll();
        pages.push_back(page);
        return page;
    }

    template <class T>
    static std::shared_ptr<T> firstOf(const platform::Container& parent) {
        for (const auto& child : parent.children())
            if (auto typed = std::dynamic_pointer_cast<T>(child)) return typed;
        return nullptr;
    }

    // Plays from `ms`, then moves the clock and the player's position together by `by`.
    void playFrom(int ms) {
        player->position = ms;
        player->playAudio();
    }
    void run(int by) {
        for (int step = 0; step < by; step += 4) {
            host.advanceMs(4);
            player->position += 4;
        }
    }

    platform::HeadlessHost host;
    std::shared_ptr<FakePlayer> player;
    std::vector<std::unique_ptr<platform::MovieDescription>> movies;
    std::vector<std::shared_ptr<platform::TimelineClip>> pages;
    std::vector<std::string> errors;

private:
    platform::Log::Sink previousSink;
};

}  // namespace karaoke_test
