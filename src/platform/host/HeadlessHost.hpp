#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.hpp"
#include "platform/host/DeviceInfo.hpp"
#include "platform/input/TouchPhase.hpp"

namespace platform {

class BitmapData;
class DisplayObject;
class InputRouter;
class MediaServices;
class Mixer;
class Renderer;
class Runtime;
class Scheduler;
class Stage;

// The host for tests and tools: a runtime on a virtual clock, the stage, the media services (the mixer
// follows the virtual clock, so positions and end notices are exact, and logs every sound started and
// stopped), a renderer that draws only when asked for a capture, scripted pointer and touch input (touches
// also reach the gesture recognisers), and a log of uncaught errors. Nothing here waits for real time
// unless the real clock is asked for.
// One host at a time (it owns the one runtime).
class HeadlessHost {
public:
    struct Options {
        uint64_t randomSeed = 1;
        DeviceInfo deviceInfo;  // what Application::deviceInfo() reports
        // The real clock instead: advancing then takes that much real time, running turns and frame
        // ticks as they come due and sleeping between them, as the window's loop does (benchmarks).
        bool realClock = false;
    };

    HeadlessHost();
    explicit HeadlessHost(const Options& options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Runtime& runtime() { return *_runtime; }
    Scheduler& scheduler();
    Stage& stage() { return *_stage; }
    const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
    InputRouter& input() { return *_input; }
    Renderer& renderer() { return *_renderer; }
    MediaServices& media() { return *_media; }
    Mixer& mixer();
    double nowMs() const;

    // Virtual time: turns and frame ticks in order, as the real loop would run them (on the real clock,
    // in real time).
    void advanceMs(double ms);
    void advanceTicks(int ticks);

    // Scripted pointer input at stage points; posted work that the input caused runs on the next advance.
    void press(Point stagePoint);
    void move(Point stagePoint);
    void release(Point stagePoint);
    void tap(Point stagePoint);
    // Taps the centre of the object's bounds on the stage; throws ArgumentError when it is not on the
    // stage or has no size.
    void tap(const DisplayObject& object);
    static Point centreOnStage(const DisplayObject& object);
    void touch(int64_t id, TouchPhase phase, Point stagePoint);

    // The application leaving the foreground, as a window losing focus would tell it.
    void deactivate();

    // Renders the stage as it stands now.
    std::shared_ptr<BitmapData> capture();
    void capturePng(const std::string& path);  // throws IOError when the file cannot be written

    // Messages of the exceptions that escaped handlers run by the loop or the input, oldest first.
    const std::vector<std::string>& uncaughtErrors() const { return _errors; }
    void clearUncaughtErrors() { _errors.clear(); }

private:
    // The real clock's loop: until `untilMs` passes, or `ticks` more ticks have run when that is >= 0.
    void runRealTime(double untilMs, int ticks);

    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<MediaServices> _media;
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<Stage> _stage;
    std::unique_ptr<InputRouter> _input;
    std::vector<std::string> _errors;
};

}  // namespace platform
