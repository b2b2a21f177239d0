/*
 * Owns the single video object and takes it through loading, delayed start, stop and reset. init
 * picks the variant and puts it on the stage once to prepare it; its "initialized" event opens the
 * service and takes it off again. loadVideo then puts it back with a source, playVideo schedules
 * the start, and reset returns it to idle. The state is static, so all callers share the one video
 * and its observers.
 */
#include "orvo/display/video/VideoManager.hpp"

#include "orvo/display/video/RVideo.hpp"
#include "orvo/display/video/SVideo.hpp"
#include "orvo/display/video/events/VidEvent.hpp"
#include "orvo/enum/states/VideoState.hpp"
#include "orvo/utils/Logger.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/media/MediaServices.hpp"

namespace orvo::display::video {

namespace {

using enum_::states::VideoState;
using events::VidEvent;

// The manager's identity for the listeners it keeps on the video object.
const int managerKey = 0;

}  // namespace

void VideoManager::init(const std::shared_ptr<platform::Stage>& stage, bool forceRegularVideo) {
    _stage = stage;
    bool plane = platform::MediaServices::exists() && platform::MediaServices::current().stageVideo();
    if (plane && !forceRegularVideo)
        video = core::CoreMC::make<SVideo>();
    else
        video = core::CoreMC::make<RVideo>();
    // Observers registered before init are dropped, so they must register after it.
    observers.clear();
    video->addEventListener(VidEvent::INITIALIZED, videoInitialized, &managerKey);
    video->addEventListener(VidEvent::FINISHED, videoFinished, &managerKey);
    // Preparing on the stage sends "initialized" at once, which makes the service available.
    if (stage) stage->addChild(video);
    utils::Logger::msg("VideoManager",
                       std::string(plane && !forceRegularVideo ? "SVideo" : "RVideo") + " enabled");
}

void VideoManager::videoInitialized(platform::Event&) {
    // The video sends "initialized" at every arrival on the stage. If this listener stayed, the
    // arrival in loadVideo would take the video straight off again.
    video->removeEventListener(VidEvent::INITIALIZED, &managerKey);
    if (auto parent = video->parent()) parent->removeChild(video);
    isAvailable = true;
}

void VideoManager::videoFinished(platform::Event&) {
    notifyObserversForEvent(VidEvent::FINISHED);
}

void VideoManager::register_(const std::shared_ptr<IVideoObserver>& observer) {
    if (!observer) return;
    // A second entry would make the observer hear each event twice.
    for (const auto& o : observers)
        if (o.lock() == observer) return;
    observers.push_back(observer);
}

void VideoManager::unregister(const std::shared_ptr<IVideoObserver>& observer) {
    for (auto it = observers.begin(); it != observers.end(); ++it) {
        // One match is enough, since register_ keeps an observer only once.
        if (it->lock() == observer) {
            observers.erase(it);
            return;
        }
    }
}

void VideoManager::clearObservers() {
    observers.clear();
}

void VideoManager::notifyObserversForEvent(const std::string& type) {
    // By index, reading the length afresh: observers may register or unregister inside a notice.
    for (size_t i = 0; i < observers.size(); ++i)
        if (auto observer = observers[i].lock()) observer->notifyForVidEvent(type);
}

void VideoManager::loadVideo(const std::string& source, const platform::Rect& viewport,
                             bool enableInteraction, bool isFullScreen) {
    if (!isAvailable) return;
    listenForClicks(enableInteraction);
    _viewport = viewport;
    _isFullScreen = isFullScreen;
    // Closes the previous video while its source is still set and the clip is activated, as
    // setState demands. It also moves the state off PLAYING, so the next start is not ignored as a
    // repeat. On a first load there is no source and this does nothing.
    video->setState(VideoState::RESET);
    if (auto stage = _stage.lock()) stage->addChild(video);
    video->activate();
    video->setViewport(viewport);
    video->setSource(source);
    // Sent once the source and viewport are in place, so an observer may call playVideo from the
    // notice.
    notifyObserversForEvent(VidEvent::ACTIVATED);
}

void VideoManager::playVideo() {
    if (!isAvailable) return;
    auto& scheduler = platform::Runtime::current().scheduler();
    // Each call starts its own delayed start; only the last one can still be cancelled.
    auto id = std::make_shared<platform::TimerId>(0);
    *id = scheduler.after(START_DELAY_MS, [id] {
        // An older start must not clear a newer one's id. With calls at 0 and 100 ms, the first
        // fires at 200 and leaves timeoutID alone; the second clears it at 300, and its PLAYING
        // request changes nothing if the video already plays.
        if (timeoutID == *id) timeoutID.reset();
        // An older start is not cancelled by resetState, so the video may be gone by now.
        if (video) video->setState(VideoState::PLAYING);
    });
    timeoutID = *id;
}

void VideoManager::cancelPendingStart() {
    if (timeoutID && platform::Runtime::exists()) platform::Runtime::current().scheduler().cancel(*timeoutID);
    timeoutID.reset();
}

void VideoManager::stopVideo() {
    if (!isAvailable) return;
    // Cancelled first, or a start still waiting would set the video playing after the stop.
    cancelPendingStart();
    video->setState(VideoState::STOPPED);
}

void VideoManager::pauseVideo() {
    if (!isAvailable) return;
    cancelPendingStart();
    video->setState(VideoState::PAUSED);
}

void VideoManager::reset() {
    if (!isAvailable) return;
    _viewport.reset();
    _isFullScreen = false;
    // A start still pending would otherwise play the next video loaded before its own start.
    cancelPendingStart();
    video->deactivate();
    if (auto parent = video->parent()) parent->removeChild(video);
    listenForClicks(false);
    // Comes last, so an observer can load the next video from this notice without the clean-up
    // above undoing it.
    notifyObserversForEvent(VidEvent::DEACTIVATED);
}

void VideoManager::listenForClicks(bool on) {
    auto stage = _stage.lock();
    // The old listener goes before a new one is added, so repeated loads keep at most one and a
    // click is reported once.
    if (_clickListener) {
        if (stage) stage->removeEventListener(_clickListener);
        _clickListener = 0;
    }
    if (on && stage) _clickListener = stage->addEventListener(platform::PointerEvent::CLICK, stageClicked);
}

void VideoManager::stageClicked(platform::Event& event) {
    auto* click = dynamic_cast<platform::PointerEvent*>(&event);
    if (!click || !_viewport) return;
    // Stage coordinates, as the viewport is: the clicked object's own coordinates would shift with it.
    const platform::Point p = click->stagePoint();
    const platform::Rect& v = *_viewport;
    // Points on the edges count as inside: with edges at 100 and 300, a click at 300 is reported
    // and one at 301 is not.
    if (p.x < v.x || p.x > v.right() || p.y < v.y || p.y > v.bottom()) return;
    notifyObserversForEvent(VidEvent::INTERACTION);
}

void VideoManager::resetState() {
    cancelPendingStart();
    // Needs the stage to remove the listener, so it runs before _stage is let go.
    listenForClicks(false);
    if (video) {
        video->removeListeners();
        if (auto parent = video->parent()) parent->removeChild(video);
    }
    video.reset();
    observers.clear();
    isAvailable = false;
    _stage.reset();
    _viewport.reset();
    _isFullScreen = false;
    // The opener is shared by all videos and would otherwise outlast this reset.
    CoreVideo::setStreamOpener(nullptr);
}

}  // namespace orvo::display::video
