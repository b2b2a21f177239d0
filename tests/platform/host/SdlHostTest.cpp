/*
 * Starts the SDL host, lets its loop run briefly and checks frame counts, exit codes and what
 * remains afterwards. Environment variables choose the driver: the fixture selects the dummy ones,
 * while the last test removes the display variables so that opening must fail. ScopedEnv undoes
 * these changes at the end of a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"
#include "platform/host/DisplayUnavailable.hpp"
#include "platform/host/SdlHost.hpp"

using namespace platform;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // Saves the present value as a copy before changing it, since the pointer from getenv may not
    // survive setenv. A null value removes the variable.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // Newest first, so a variable set twice ends at its oldest value: from a, set to b then c,
        // it goes back to b and then a.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

// These run the real loop on SDL's dummy drivers for a few frames: they check that the host starts, runs
// and leaves cleanly, not how long anything takes.
class SdlHostTest : public ::testing::Test {
protected:
    SdlHostTest() {
        env.set("SDL_VIDEODRIVER", "dummy");
        env.set("SDL_AUDIODRIVER", "dummy");
    }
    ScopedEnv env;
};

TEST_F(SdlHostTest, RunsTheGivenNumberOfFramesAndExitsCleanly) {
    SdlHost::Options options;
    options.exitAfterFrames = 3;
    options.randomSeed = 7;
    DeviceInfo info;
    info.touchscreen = TouchscreenType::Any;
    info.screenDpi = 200;
    options.deviceInfo = info;
    {
        SdlHost host(options);
        int enterFrames = 0;
        host.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++enterFrames; });
        EXPECT_TRUE(Application::deviceInfo().hasTouchscreen());
        EXPECT_EQ(Application::deviceInfo().screenDpi, 200);
        EXPECT_EQ(host.run(), 0);
        EXPECT_EQ(host.framesShown(), 3u);
        EXPECT_EQ(enterFrames, 3);
        EXPECT_TRUE(host.audioOpen());
    }
    // The inner block has destroyed the host by now, and its runtime must have gone with it.
    EXPECT_FALSE(Runtime::exists());
    // A second host after the first is gone starts afresh.
    SdlHost again(options);
    EXPECT_EQ(again.run(), 0);
}

TEST_F(SdlHostTest, AnExitRequestEndsTheLoopWithItsCode) {
    SdlHost host;
    // Queued before run(), so the request is already due when the loop begins.
    host.runtime().scheduler().after(0, [] { Application::requestExit(4); });
    EXPECT_EQ(host.run(), 4);
    EXPECT_LE(host.framesShown(), 2u);
}

// Does without the fixture, whose dummy driver would let a host open with no display at all.
TEST(SdlHostDisplay, NoWindowSystemIsOneClearError) {
    ScopedEnv env;
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    try {
        SdlHost host;
        FAIL() << "a host opened without a display";
    } catch (const DisplayUnavailable& e) {
        // A result of 0 from rfind at position 0 means the message starts with this text.
        EXPECT_EQ(std::string(e.what()).rfind("No display is available", 0), 0u) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
    EXPECT_FALSE(Runtime::exists());
}

}  // namespace
