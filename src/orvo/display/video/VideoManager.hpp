#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvo/display/video/CoreVideo.hpp"
#include "orvo/display/video/IVideoObserver.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform {
class Event;
class Stage;
}  // namespace platform

namespace orvo::display::video {

// Shows one video at a time from a file, on the stage video plane where the platform offers one, else on a
// regular video object, and tells its observers what happens. Nothing works before init; a video starts
// START_DELAY_MS after it is asked for, and stopping, pausing or resetting within that time cancels it.
// Observers are held weakly.
class VideoManager {
public:
    VideoManager() = delete;

    static constexpr double START_DELAY_MS = 200;

    static void init(const std::shared_ptr<platform::Stage>& stage, bool forceRegularVideo = false);

    // Appends the observer unless it is present. (`register` is a C++ keyword.)
    static void register_(const std::shared_ptr<IVideoObserver>& observer);
    static void unregister(const std::shared_ptr<IVideoObserver>& observer);
    static void clearObservers();
    // Tells every observer, in registration order; one registered during the walk hears it too.
    static void notifyObserversForEvent(const std::string& type);

    static void loadVideo(const std::string& source, const platform::Rect& viewport,
                          bool enableInteraction = false, bool isFullScreen = false);
    static void playVideo();
    static void stopVideo();
    static void pauseVideo();
    static void reset();

    // The rectangle of the loaded video; none when idle.
    static const std::optional<platform::Rect>& viewport() { return _viewport; }
    static bool isFullScreen() { return _isFullScreen; }

    static bool available() { return isAvailable; }
    static const std::shared_ptr<CoreVideo>& videoObject() { return video; }
    static bool hasPendingStart() { return timeoutID.has_value(); }
    // Back to the start state (not available, no video object, no observers), for tests.
    static void resetState();

private:
    static void videoInitialized(platform::Event& event);
    static void videoFinished(platform::Event& event);
    static void stageClicked(platform::Event& event);
    static void listenForClicks(bool on);
    static void cancelPendingStart();

    static inline std::vector<std::weak_ptr<IVideoObserver>> observers;
    static inline std::shared_ptr<CoreVideo> video;
    static inline bool isAvailable = false;
    static inline std::optional<platform::TimerId> timeoutID;
    static inline std::weak_ptr<platform::Stage> _stage;
    static inline std::optional<platform::Rect> _viewport;
    static inline bool _isFullScreen = false;
    static inline platform::ListenerId _clickListener = 0;
};

}  // namespace orvo::display::video
