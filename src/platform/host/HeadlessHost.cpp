/*
 * Builds a runtime with its stage, media, renderer and input router, then lets the caller move
 * time and feed input by hand. Input goes straight to the router, while time passes through the
 * advance calls. The clock chosen at construction decides whether those are handed to the
 * scheduler or run by a sleeping loop here. Both captures render the stage first, so no frame
 * needs to have run before them.
 */
#include "platform/host/HeadlessHost.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Error.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Application.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(const Options& options) {
    std::unique_ptr<Clock> clock;
    if (options.realClock)
        clock = std::make_unique<RealClock>();
    else
        clock = std::make_unique<VirtualClock>();
    // The runtime comes first: the error handler and the media services below are attached to its
    // scheduler.
    _runtime = std::make_unique<Runtime>(std::move(clock), options.randomSeed);
    Application::reset();
    Application::setDeviceInfo(options.deviceInfo);
    // The handler captures this host, so the host must stay at one address while the runtime
    // lives; copying is deleted.
    _runtime->scheduler().setUncaughtErrorHandler([this](const std::string& message) {
        _errors.push_back(message);
        Application::reportUncaughtError(message);
    });
    _media = std::make_unique<MediaServices>(_runtime->scheduler());
    Renderer::installService();
    _renderer = std::make_unique<Renderer>();
    _renderer->setUnderlayProvider(_media->underlayProvider());
    _stage = Stage::create();
    _input = std::make_unique<InputRouter>(_stage);
}

HeadlessHost::~HeadlessHost() {
    // The tree and the router go before the runtime their hooks are registered with.
    _input.reset();
    _stage.reset();
    _renderer.reset();
    _media.reset();
    Application::reset();
    _runtime.reset();
}

Scheduler& HeadlessHost::scheduler() {
    return _runtime->scheduler();
}

Mixer& HeadlessHost::mixer() {
    return _media->mixer();
}

void HeadlessHost::deactivate() {
    Application::notifyDeactivated();
}

double HeadlessHost::nowMs() const {
    return _runtime->msSinceStart();
}

// On the real clock a negative, infinite or NaN time is refused here, since an endless or NaN
// limit would never end the loop.
void HeadlessHost::advanceMs(double ms) {
    if (!_runtime->clock().isVirtual()) {
        if (!std::isfinite(ms) || ms < 0) throw ArgumentError("advanceMs needs a finite time >= 0");
        runRealTime(nowMs() + ms, -1);
        return;
    }
    scheduler().advanceBy(ms);
}

void HeadlessHost::advanceTicks(int ticks) {
    if (ticks < 0) throw ArgumentError("advanceTicks: the number of ticks must be >= 0");
    if (!_runtime->clock().isVirtual()) {
        runRealTime(std::numeric_limits<double>::infinity(), ticks);
        return;
    }
    scheduler().advanceTicks(ticks);
}

// Exactly one limit is in force: advanceMs passes -1 ticks, and advanceTicks passes an infinite
// time.
void HeadlessHost::runRealTime(double untilMs, int ticks) {
    Scheduler& loop = scheduler();
    Clock& clock = _runtime->clock();
    const uint64_t lastTick = loop.ticksRun() + static_cast<uint64_t>(std::max(ticks, 0));
    for (;;) {
        // Turns are drained before either limit is tested, so work posted by the last tick still
        // runs, and advanceTicks(0) runs what is waiting.
        loop.drainTurns();
        if (ticks >= 0 && loop.ticksRun() >= lastTick) break;
        const double now = clock.nowMs();
        if (ticks < 0 && now >= untilMs) break;
        const double next = loop.nextTickTime();
        // Late ticks run one per pass without sleeping, with turns drained between them.
        if (now >= next) {
            loop.runTick();
            continue;
        }
        // Short sleeps, so a worker's result is taken up soon after it is posted.
        clock.waitUntil(std::min({next, untilMs, now + 1.0}));
    }
}

void HeadlessHost::press(Point p) {
    _input->pointerDown(p);
}

void HeadlessHost::move(Point p) {
    _input->pointerMove(p);
}

void HeadlessHost::release(Point p) {
    _input->pointerUp(p);
}

void HeadlessHost::tap(Point p) {
    press(p);
    release(p);
}

Point HeadlessHost::centreOnStage(const DisplayObject& object) {
    if (!object.onStage()) throw ArgumentError("tap: the object is not on the stage");
    Rect r = object.getBounds(nullptr);
    // One zero dimension is accepted: bounds at (10, 20) of 40 by 0 give the point (30, 20).
    if (r.isNull || (r.width <= 0 && r.height <= 0))
        throw ArgumentError("tap: the object has no size on the stage");
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void HeadlessHost::tap(const DisplayObject& object) {
    tap(centreOnStage(object));
}

void HeadlessHost::touch(int64_t id, TouchPhase phase, Point p) {
    _input->touch(id, phase, p);
}

std::shared_ptr<BitmapData> HeadlessHost::capture() {
    _renderer->render(*_stage);
    return _renderer->capture();
}

void HeadlessHost::capturePng(const std::string& path) {
    _renderer->render(*_stage);
    _renderer->savePng(path);
}

}  // namespace platform
