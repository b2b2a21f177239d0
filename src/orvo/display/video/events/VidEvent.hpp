#pragma once

#include <string>

#include "platform/events/Event.hpp"

namespace orvo::display::video::events {

// What the video service tells its observers; the types travel to them as text.
class VidEvent : public platform::Event {
public:
    static constexpr const char* INITIALIZED = "initialized";
    static constexpr const char* ACTIVATED = "activated";
    static constexpr const char* DEACTIVATED = "deactivated";
    static constexpr const char* INTERACTION = "interaction";
    static constexpr const char* FINISHED = "finished";

    explicit VidEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable) {}
};

}  // namespace orvo::display::video::events
