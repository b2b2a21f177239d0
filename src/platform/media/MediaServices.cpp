#include "platform/media/MediaServices.hpp"

#include "platform/core/Error.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/media/SoundLoader.hpp"
#include "platform/media/StageVideo.hpp"

namespace platform {

namespace {
MediaServices* s_current = nullptr;
}

MediaServices::MediaServices(Scheduler& scheduler) : MediaServices(scheduler, Options{}) {}

MediaServices::MediaServices(Scheduler& scheduler, const Options& options)
    : _scheduler(scheduler), _previous(s_current) {
    bool virtualClock = scheduler.clock().isVirtual();
    _mixer = std::make_shared<Mixer>(scheduler);
    _loader = std::make_shared<SoundLoader>(scheduler, options.decodeOnWorker.value_or(!virtualClock));
    if (options.stageVideoPlane) _stageVideo = std::make_shared<StageVideo>();
    if (options.pullWithClock.value_or(virtualClock))
        _pullHook =
            scheduler.addFrameHook(FramePhase::Render, [this] { _mixer->advanceTo(_scheduler.nowMs()); });
    s_current = this;
}

MediaServices::~MediaServices() {
    if (_pullHook) _scheduler.removeFrameHook(_pullHook);
    _loader.reset();  // joins the worker before the mixer goes
    if (s_current == this) s_current = _previous;
}

MediaServices& MediaServices::current() {
    if (!s_current) throw Error("no media services: the host has not started sound and video");
    return *s_current;
}

bool MediaServices::exists() {
    return s_current != nullptr;
}

std::function<std::optional<Underlay>()> MediaServices::underlayProvider() const {
    return [plane = std::weak_ptr<StageVideo>(_stageVideo)]() -> std::optional<Underlay> {
        if (auto p = plane.lock()) return p->underlay();
        return std::nullopt;
    };
}

}  // namespace platform
