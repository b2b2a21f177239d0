#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MediaFiles.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/media/SoundChannel.hpp"
#include "platform/media/SoundLoader.hpp"
#include "platform/media/SoundRequest.hpp"

// A runtime on the virtual clock with its media services, and the uncaught errors of the loop.
class MediaTest : public ::testing::Test {
protected:
    MediaTest() {
        runtime.scheduler().setUncaughtErrorHandler([this](const std::string& m) { uncaught.push_back(m); });
        previousSink = platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    }
    ~MediaTest() override { platform::Log::setSink(previousSink); }

    // Loads and waits for the answer; fails the test on an error notice.
    std::shared_ptr<const platform::Sound> load(const std::string& path) {
        auto request = platform::SoundRequest::load(path);
        scheduler.drainTurns();
        EXPECT_TRUE(request->isDone()) << path;
        EXPECT_EQ(request->errorText(), "") << path;
        return request->sound();
    }

    const MediaFiles& files = MediaFiles::get();
    platform::Runtime runtime{std::make_unique<platform::VirtualClock>()};
    platform::Scheduler& scheduler = runtime.scheduler();
    platform::MediaServices media{scheduler};
    platform::Mixer& mixer = media.mixer();
    std::vector<std::string> uncaught;
    platform::Log::Sink previousSink;
};
