#pragma once

#include <string>

#include "platform/core/Value.hpp"
#include "platform/events/Event.hpp"

namespace orvo::events {

// An event of the display tree that carries one data object.
class EventWithData : public platform::Event {
public:
    explicit EventWithData(std::string type, platform::Value data = nullptr, bool bubbles = false,
                           bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), data(std::move(data)) {}

    platform::Value data;
};

}  // namespace orvo::events
