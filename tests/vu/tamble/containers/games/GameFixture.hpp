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

#include "orvo/OrvoClasses.hpp"
#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/library/LibraryManager.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "vu/tamble/TambleClasses.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace games_test {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        using namespace orvo::vellix::utils;
        platform::ClassRegistry::reset();
        platform::FrameScriptQueue::reset();
        orvo::vellix::library::LibraryManager::reset();
        RefreshManager::clear();
        AudioManager::reset();
        AppPropsManager::reset();
        auto& r = platform::ClassRegistry::instance();
        platform::registerPlatformClasses(r);
        orvo::registerOrvoClasses(r);
        vu::tamble::registerTambleClasses(r);
        previousSink = platform::Log::setSink([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error) errors.emplace_back(text);
        });
        AppPropsManager::setPropsObject(std::make_shared<vu::tamble::props::TambleProps1b>());
        AppPropsManager::setProp("currentSWFPath", "externalSWF/{Games}/Unit 5/root.json");
        platform::Installation::setRoot(COURSE_DIR);
        orvo::vellix::library::LibraryManager::loadLibrary("library.json", [] {});
        host.advanceMs(0);
        if (!orvo::vellix::library::LibraryManager::isLoaded()) ADD_FAILURE() << "no library in " << COURSE_DIR;
    }
    ~GameFixture() override {
        using namespace orvo::vellix::utils;
        for (const auto& made : pieces)
            if (auto clip = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(made)) clip->destroy();
        pieces.clear();
        AudioManager::reset();
        RefreshManager::clear();
        AppPropsManager::reset();
        orvo::vellix::library::LibraryManager::reset();
        platform::Installation::reset();
        platform::FrameScriptQueue::reset();
        platform::ClassRegistry::reset();
        platform::Log::setSink(previousSink);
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
