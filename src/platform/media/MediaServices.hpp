#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Scheduler.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

class Mixer;
class SoundLoader;
class StageVideo;

// The media of one runtime: the mixer that owns every channel, the sound loader with its decode cache and
// the stage video plane. A host makes one right after its runtime and drops it before the runtime; the
// media classes (sound requests, video streams) reach it through current().
class MediaServices {
public:
    struct Options {
        // Decode on a worker thread. Default: only on the real clock, so virtual-clock runs stay in order.
        std::optional<bool> decodeOnWorker;
        // Render the mix as virtual time passes (each frame tick), as the device would pull it. Default: on
        // the virtual clock only; the SDL host's device pulls by itself.
        std::optional<bool> pullWithClock;
        bool stageVideoPlane = true;  // false: the platform offers no plane, videos use display objects
    };

    explicit MediaServices(Scheduler& scheduler);
    MediaServices(Scheduler& scheduler, const Options& options);
    ~MediaServices();
    MediaServices(const MediaServices&) = delete;
    MediaServices& operator=(const MediaServices&) = delete;

    static MediaServices& current();  // throws Error when no media services exist
    static bool exists();

    Scheduler& scheduler() { return _scheduler; }
    Mixer& mixer() { return *_mixer; }
    const std::shared_ptr<Mixer>& mixerPtr() const { return _mixer; }
    SoundLoader& soundLoader() { return *_loader; }
    const std::shared_ptr<SoundLoader>& soundLoaderPtr() const { return _loader; }
    // The stage video plane; null when the platform offers none.
    const std::shared_ptr<StageVideo>& stageVideo() const { return _stageVideo; }
    // For Renderer::setUnderlayProvider: the plane's current frame in its viewport, or nothing.
    std::function<std::optional<Underlay>()> underlayProvider() const;

private:
    Scheduler& _scheduler;
    std::shared_ptr<Mixer> _mixer;
    std::shared_ptr<SoundLoader> _loader;
    std::shared_ptr<StageVideo> _stageVideo;
    HookId _pullHook = 0;
};

}  // namespace platform
