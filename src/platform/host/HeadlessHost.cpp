#include "platform/host/HeadlessHost.hpp"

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
    _runtime = std::make_unique<Runtime>(std::make_unique<VirtualClock>(), options.randomSeed);
    Application::reset();
    Application::setDeviceInfo(options.deviceInfo);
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

void HeadlessHost::advanceMs(double ms) {
    scheduler().advanceBy(ms);
}

void HeadlessHost::advanceTicks(int ticks) {
    if (ticks < 0) throw ArgumentError("advanceTicks: the number of ticks must be >= 0");
    scheduler().advanceTicks(ticks);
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
