/*
 * Builds one runtime's mixer, sound loader and optional video plane, and keeps the live instances
 * in a list whose last entry current() returns. A new instance's mixer takes over the audio output
 * as it is constructed. Destroying the newest instance hands the output to the one before it.
 */
#include "platform/media/MediaServices.hpp"

#include <vector>

#include "platform/core/Error.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/media/SoundLoader.hpp"
#include "platform/media/StageVideo.hpp"

namespace platform {

namespace {
// Live instances, newest last: the newest is current, and its mixer feeds the device.
std::vector<MediaServices*>& live() {
    static std::vector<MediaServices*> v;
    return v;
}
}  // namespace

MediaServices::MediaServices(Scheduler& scheduler) : MediaServices(scheduler, Options{}) {}

MediaServices::MediaServices(Scheduler& scheduler, const Options& options) : _scheduler(scheduler) {
    bool virtualClock = scheduler.clock().isVirtual();
    _mixer = std::make_shared<Mixer>(scheduler);
    _loader = std::make_shared<SoundLoader>(scheduler, options.decodeOnWorker.value_or(!virtualClock));
    if (options.stageVideoPlane) _stageVideo = std::make_shared<StageVideo>();
    if (options.pullWithClock.value_or(virtualClock))
        _pullHook =
            scheduler.addFrameHook(FramePhase::Render, [this] { _mixer->advanceTo(_scheduler.nowMs()); });
    live().push_back(this);
}

MediaServices::~MediaServices() {
    // The hook calls into _mixer, so it has to go before the mixer is released.
    if (_pullHook) _scheduler.removeFrameHook(_pullHook);
    _loader.reset();  // joins the worker before the mixer goes
    _mixer.reset();
    // Read before the erase changes the list: with A, B and C live, dropping C reinstalls B's
    // mixer, while dropping A leaves C's in place.
    bool wasCurrent = live().back() == this;
    std::erase(live(), this);
    if (wasCurrent && !live().empty()) live().back()->_mixer->installAsOutput();
}

MediaServices& MediaServices::current() {
    if (live().empty()) throw Error("no media services: the host has not started sound and video");
    return *live().back();
}

bool MediaServices::exists() {
    return !live().empty();
}

std::function<std::optional<Underlay>()> MediaServices::underlayProvider() const {
    // The weak pointer lets the provider outlive this object without keeping the plane alive; once
    // the plane is gone it yields nothing.
    return [plane = std::weak_ptr<StageVideo>(_stageVideo)]() -> std::optional<Underlay> {
        if (auto p = plane.lock()) return p->underlay();
        return std::nullopt;
    };
}

}  // namespace platform
