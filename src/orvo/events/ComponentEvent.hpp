#pragma once

#include "orvo/events/EventWithData.hpp"

namespace orvo::events {

// How components report upward to the controller that holds them.
class ComponentEvent : public EventWithData {
public:
    static constexpr const char* UPDATED = "updated";
    static constexpr const char* SELECTED = "selected";
    static constexpr const char* DESELECTED = "deselected";

    using EventWithData::EventWithData;
};

}  // namespace orvo::events
