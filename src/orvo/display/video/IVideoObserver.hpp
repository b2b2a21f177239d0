#pragma once

#include <string>

namespace orvo::display::video {

// Hears what the video service does, by the type texts of VidEvent.
class IVideoObserver {
public:
    virtual ~IVideoObserver() = default;
    virtual void notifyForVidEvent(const std::string& type) = 0;
};

}  // namespace orvo::display::video
