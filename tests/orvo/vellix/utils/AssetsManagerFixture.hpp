/*
 * Gives the loader and sound manager tests a base class that connects the static managers to a
 * settings object and a folder on disk before a test body and disconnects them after it. The
 * managers are reset before they get the settings object, so nothing carries over from an earlier
 * test. Tests change a setting through the pointer they keep, and a manager sees the change at its
 * next read. Log text is gathered in a list that a test can search for a fragment.
 */
#pragma once

// Shared set-up of the asset loader and sound manager tests: a virtual-clock runtime with its media, a
// settings object holding the two run-time settings they read, and a small installation folder of
// generated sound files.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AssetsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/movie/Installation.hpp"
#include "support/GeneratedFiles.hpp"

namespace orvo_test {

// The map is public so that a test can write an entry directly. Reading a name that has no entry
// throws instead of giving an empty value.
class RunTimeSettings : public orvo::vellix::interfaces::IProps {
public:
    platform::Value getProp(const std::string& name) const override {
        auto it = values.find(name);
        if (it == values.end()) throw platform::Error("no setting " + name);
        return it->second;
    }
    void setProp(const std::string& name, platform::Value value) override { values[name] = std::move(value); }

    std::map<std::string, platform::Value> values{{"pathToRoot", "app:"},
                                                  {"currentSWFPath", "externalSWF/root.json"}};
};

inline const char* const HOME = "externalSWF/root.json";
inline const char* const LESSON_1 = "externalSWF/{Unit 1}/Lesson 1/root.json";
inline const char* const LESSON_2 = "externalSWF/{Unit 1}/Lesson 2/root.json";

// The installation folder: sound files of known lengths in the global folder and two lesson folders, and
// one small picture.
class AssetTree {
public:
    // The local static runs make() at the first call and keeps the path until the process ends, so
    // tests share these files and must not change them.
    static const std::filesystem::path& root() {
        static const std::filesystem::path folder = make();
        return folder;
    }
    // An empty name gives the folder itself with a trailing slash; played() in the sound manager
    // tests relies on that length to shorten paths.
    static std::string sound(const std::string& relative) {
        return (root() / "assets/sounds" / relative).string();
    }

private:
    static std::filesystem::path make() {
        // tap.mp3 is in both lessons with different lengths, 400 and 800 ms, so one name leads to
        // two distinct files.
        return test_support::madeOnce("orvo-assets-3", [](const std::filesystem::path& building) {
            const std::vector<std::pair<std::string, int>> files = {
                {"correct.mp3", 300},
                {"music.mp3", 500},
                {"home.mp3", 200},
                {"{Unit 1}/Lesson 1/tap.mp3", 400},
                {"{Unit 1}/Lesson 1/other.mp3", 600},
                {"{Unit 1}/Lesson 1/page.mp3", 1000},
                {"{Unit 1}/Lesson 2/tap.mp3", 800},
            };
            for (const auto& [name, ms] : files)
                test_support::writeTone(building / "assets/sounds" / name, ms, 440);
            test_support::writePicture(building / "assets/images/{Unit 1}/Lesson 1/picture.png", "red", 6, 4);
        });
    }
};

// A fresh runtime, media and settings per test; the static services start from their start state.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MediaServices::Options options;
        // Decoding stays off the worker because the tests expect a load to complete in a given
        // scheduler turn.
        options.decodeOnWorker = false;
        options.pullWithClock = false;
        options.stageVideoPlane = false;
        media = std::make_unique<platform::MediaServices>(runtime.scheduler(), options);
        orvo::vellix::utils::AppPropsManager::reset();
        orvo::vellix::utils::AssetsManager::reset();
        orvo::vellix::utils::AudioManager::reset();
        settings = std::make_shared<RunTimeSettings>();
        orvo::vellix::utils::AppPropsManager::setPropsObject(settings);
        platform::Installation::setRoot(AssetTree::root().string());
        // The sink captures this object, so the previous one is kept and put back in TearDown
        // before the fixture goes.
        previousSink = platform::Log::setSink(
            [this](platform::LogLevel, std::string_view text) { trace.emplace_back(text); });
    }
    void TearDown() override {
        orvo::vellix::utils::AudioManager::reset();
        orvo::vellix::utils::AssetsManager::reset();
        orvo::vellix::utils::AppPropsManager::reset();
        platform::Installation::reset();
        platform::Log::setSink(previousSink);
        // The media go last, after the managers that use them have been reset.
        media.reset();
    }

    void showMovie(const char* path) { settings->values["currentSWFPath"] = path; }
    // advance(0) moves no time but still lets pending loads arrive; the tests use it for that.
    void advance(double ms) { runtime.scheduler().advanceBy(ms); }
    platform::Mixer& mixer() { return media->mixer(); }
    bool traceHas(const std::string& part) const {
        for (const auto& line : trace)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared before media: members are destroyed in reverse order, so the scheduler outlives the
    // media built on it.
    platform::Runtime runtime{std::make_unique<platform::VirtualClock>()};
    std::unique_ptr<platform::MediaServices> media;
    std::shared_ptr<RunTimeSettings> settings;
    std::vector<std::string> trace;
    platform::Log::Sink previousSink;
};

}  // namespace orvo_test
