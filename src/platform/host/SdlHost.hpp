#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/DeviceInfo.hpp"

namespace platform {

class InputRouter;
class MediaServices;
class Renderer;
class Runtime;
class Stage;

// The host the application runs on: a window showing the 1024x768 stage letterboxed (full screen when
// asked), mouse and finger input mapped through the letterbox into the input router and its gesture
// recognisers, the audio device pulling the mixer, and a loop on the real clock at the stage frame rate.
// Between frame ticks the loop sleeps until input or a worker's result arrives; what those change on the
// stage is drawn at once, and a tick where nothing changed draws nothing.
// Losing the window's focus is told through Application's deactivation listeners only. The loop ends when
// the window is closed, Application::requestExit() is called, or after a given number of frames.
// One host at a time.
class SdlHost {
public:
    // Device buffer, in sample frames: about 12 ms, so a sound starts within a few milliseconds of its play.
    static constexpr int MAX_AUDIO_FRAMES = 512;

    struct Options {
        std::string title = "Stage";
        bool fullScreen = false;
        int windowScalePercent = 100;          // of the stage size, for the initial window
        bool audio = true;                     // a machine without a sound device runs silent either way
        int exitAfterFrames = 0;               // 0: run until closed
        uint64_t randomSeed = 0;               // 0: seeded from the time of day
        std::optional<DeviceInfo> deviceInfo;  // replaces what the host finds
    };

    // Throws DisplayUnavailable when no window can be opened.
    SdlHost();
    explicit SdlHost(const Options& options);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    Runtime& runtime();
    Stage& stage();
    const std::shared_ptr<Stage>& stagePtr() const;
    InputRouter& input();
    MediaServices& media();
    Renderer& renderer();

    // Runs the loop; returns the exit code (Application::exitCode(), 0 when the window was closed).
    int run();
    uint64_t framesShown() const;
    bool audioOpen() const;
    // What the host found about the machine, before any override.
    static DeviceInfo probeDevice();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
