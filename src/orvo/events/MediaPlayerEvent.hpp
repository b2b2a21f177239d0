#pragma once

#include <string>

#include "platform/events/Event.hpp"

namespace orvo::events {

// What the page audio player reports. The first two types travel only from the player's own controls to
// the player; everyone else hears the last three.
class MediaPlayerEvent : public platform::Event {
public:
    static constexpr const char* VOLUME_UPDATED = "volumeUpdated";
    static constexpr const char* PROGRESS_UPDATED = "progressUpdated";
    static constexpr const char* STARTED_PLAYING = "startedPlaying";
    static constexpr const char* PAUSED = "paused";
    static constexpr const char* STOPPED_PLAYING = "stoppedPlaying";

    explicit MediaPlayerEvent(std::string type, bool bubbles = false, bool cancelable = false);
};

}  // namespace orvo::events
