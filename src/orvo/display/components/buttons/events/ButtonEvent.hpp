#pragma once

#include <string>

#include "platform/events/Event.hpp"

namespace orvo::display::components::buttons::events {

// What a button reports to the listener on the button itself; nobody makes it bubble.
class ButtonEvent : public platform::Event {
public:
    static constexpr const char* PRESSED = "btnPressed";
    static constexpr const char* CLICKED = "btnClicked";
    static constexpr const char* DOUBLE_CLICKED = "btnDClicked";

    explicit ButtonEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable) {}
};

}  // namespace orvo::display::components::buttons::events
