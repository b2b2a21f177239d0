#pragma once

// Shared set-up of the game tests: the headless host on the virtual clock, every layer's classes, the
// course's settings and the component library the build installs, so a game piece comes up with the
// artwork a child meets, and tones for the games' own sounds (a build without generated assets has none).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "support/GeneratedFiles.hpp"
#include "support/TambleRuntime.hpp"

namespace games_test {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        previousSink = test_support::startTambleRuntime(host, errors, "externalSWF/{Games}/Unit 5/root.json",
                                                        root().string());
        if (!orvo::vellix::library::LibraryManager::isLoaded()) ADD_FAILURE() << "no library in " << COURSE_DIR;
    }
    ~GameFixture() override {
        for (const auto& made : pieces)
            if (auto clip = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(made)) clip->destroy();
        pieces.clear();
        test_support::stopTambleRuntime(previousSink);
    }

    // This process's installation folder: the built library beside the tones, made on first use.
    static const std::filesystem::path& root() {
        namespace fs = std::filesystem;
        struct Folder {
            fs::path path = fs::temp_directory_path() / ("tamble-games-" + std::to_string(::getpid()));
            Folder() {
                const auto tones = test_support::madeOnce("tamble-game-sounds-1", [](const fs::path& building) {
                    // The music long enough to hear it loop; the effects short, as they are in the course.
                    test_support::writeTone(building / "musicMazeGame.mp3", 6000, 330);
                    for (const char* effect : {"cheer.mp3", "successAnimation.mp3", "wrong.mp3"})
                        test_support::writeTone(building / effect, 600, 660);
                });
                fs::remove_all(path);
                fs::create_directories(path / "assets" / "sounds");
                fs::copy_file(fs::path(COURSE_DIR) / "library.json", path / "library.json");
                for (const auto& tone : fs::directory_iterator(tones))
                    if (tone.path().extension() == ".mp3")
                        fs::copy_file(tone.path(), path / "assets" / "sounds" / tone.path().filename());
            }
            ~Folder() {
                std::error_code ec;
                fs::remove_all(path, ec);
            }
        };
        static const Folder folder;
        return folder.path;
    }

    // Made by name with its library artwork and put on the stage; destroyed with the fixture.
    template <class T>
    std::shared_ptr<T> place(const std::string& className, double x = 0, double y = 0) {
        auto made = std::dynamic_pointer_cast<T>(platform::ClassRegistry::instance().create(className));
        if (!made) throw std::runtime_error(className + " was not made");
        made->setX(x);
        made->setY(y);
        host.stage().addChild(made);
        platform::FrameScriptQueue::drainAll();
        pieces.push_back(made);
        return made;
    }

    // File names of the sounds started since the last clear, in order.
    std::vector<std::string> started() const {
        std::vector<std::string> names;
        for (const auto& e : host.mixer().log())
            if (e.kind == platform::Mixer::LogEntry::Kind::Started)
                names.push_back(std::filesystem::path(e.path).filename().string());
        return names;
    }
    // File names of the sounds sounding now.
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const auto& channel : host.mixer().playingChannels())
            names.push_back(std::filesystem::path(channel->sound()->path()).filename().string());
        return names;
    }
    bool isPlaying(const std::string& name) const {
        auto now = playing();
        return std::find(now.begin(), now.end(), name) != now.end();
    }

    mutable platform::HeadlessHost host;
    std::vector<std::shared_ptr<platform::DisplayObject>> pieces;
    std::vector<std::string> errors;

private:
    platform::Log::Sink previousSink;
};

}  // namespace games_test
