#pragma once

// Shared set-up of the game tests: the headless host on the virtual clock, every layer's classes, the
// course's settings and the component library and sounds the build installs, so a game piece comes up
// with the artwork and the music a child meets.

#include <gtest/gtest.h>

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
#include "support/TambleRuntime.hpp"

namespace games_test {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        previousSink = test_support::startTambleRuntime(host, errors, "externalSWF/{Games}/Unit 5/root.json",
                                                        COURSE_DIR);
        if (!orvo::vellix::library::LibraryManager::isLoaded()) ADD_FAILURE() << "no library in " << COURSE_DIR;
    }
    ~GameFixture() override {
        for (const auto& made : pieces)
            if (auto clip = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(made)) clip->destroy();
        pieces.clear();
        test_support::stopTambleRuntime(previousSink);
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
