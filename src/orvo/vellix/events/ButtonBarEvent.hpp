#pragma once

#include "orvo/events/EventWithData.hpp"

namespace orvo::vellix::events {

// Sent by the bar for every tap on one of its buttons. Its data is a record with `button` (the identifier)
// and `isDown` (whether a toggle button is down; always false for the others).
class ButtonBarEvent : public orvo::events::EventWithData {
public:
    static constexpr const char* BUTTON_INTERACTION = "buttonInteraction";

    using EventWithData::EventWithData;

    // The data the bar sends.
    static platform::Value dataFor(int button, bool isDown);
    // The button identifier in such data; -1 for any other event.
    static int buttonOf(const platform::Event& event);
};

}  // namespace orvo::vellix::events
